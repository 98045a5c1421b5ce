/*
 * Runs a nine-step reveal of a diagram: a model holds the step, seven masks and two running flags,
 * and a widget paints the diagram, lays the masks over it and drives the model from a clock. In
 * each step the diagram side slides that step's mask to the right until it is gone, then stops and
 * starts the sentence side, which grows the sentence's visible width from the left. The advance
 * button moves to the next step and restarts the diagram side. The widget turns elapsed
 * milliseconds into 10 ms ticks of both sides and keeps its timer running only while one side is.
 */
#include "grados/structure_animation.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "platform/services.h"
#include "widgets/screen_kit.h"

namespace grados {

StructureAnimation::StructureAnimation(std::array<Mask, kMasks> design) : masks_(design) {}

// Returns text line numbers, not text; steps 2 and 8 join two lines, and step 9 or any other value
// has no sentence.
std::vector<int> StructureAnimation::StepSentence(int s) {
  switch (s) {
    case 0: return {539};
    case 1: return {540};
    case 2: return {541, 542};
    case 3: return {543};
    case 4: return {544};
    case 5: return {545};
    case 6: return {546};
    case 7: return {547};
    case 8: return {548, 549};
    default: return {};
  }
}

int StructureAnimation::StepMask(int s) {
  // Step 3 uncovers PanelMueve1 (0); step 4 Panelmueve3 (2); steps 5-8 Panelmueve4-7 (3-6).
  if (s == 3) return 0;
  if (s >= 4 && s <= 8) return s - 2;
  return -1;
}

// Step 7's mask (index 4, 250 wide) moves 3 px a tick and is gone after 84 ticks, about 0.84 s;
// every other mask moves 1 px, so mask 0 at 262 wide takes 2.62 s.
int StructureAnimation::StepReveal(int s) { return s == 7 ? 3 : 1; }

// Only the sentence lines are set here. With width 0 and the sentence side stopped, the text stays
// fully clipped until the first tick, when step 0 has no mask and so hands over to ShowSentence.
void StructureAnimation::Open() {
  advanceEnabled_ = true;
  step_ = 0;
  sentence_ = StepSentence(0);
  sentenceWidth_ = 0;
  sentenceRunning_ = false;
  diagramRunning_ = true;
}

// The sentence side is left alone: a sentence still growing keeps growing beside the new step's
// mask until ShowSentence restarts it with the new lines.
void StructureAnimation::Advance() {
  if (!advanceEnabled_) return;
  diagramRunning_ = true;
  step_ = std::min(step_ + 1, kLastStep);
}

void StructureAnimation::ShowSentence() {
  diagramRunning_ = false;
  sentence_ = StepSentence(step_);
  sentenceWidth_ = 0;
  sentenceRunning_ = true;
}

// At step 9 the last mask goes at once and advancing is switched off; only Finish switches it back
// on.
void StructureAnimation::DiagramTick() {
  if (!diagramRunning_) return;
  const int s = step_;
  if (s == kLastStep) {
    masks_[6].width = 0;
    advanceEnabled_ = false;
    diagramRunning_ = false;
    return;
  }
  // The masks the step closes before it uncovers its own.
  if (s == 4) masks_[0].width = masks_[1].width = 0;
  // Steps 5 to 8 zero the mask the step before was sliding, and step 4 zeroes step 3's mask and
  // mask 1, so a mask left half-slid by an early Advance is removed outright. Mask 1 is only ever
  // removed here, never slid.
  if (s >= 5 && s <= 8) masks_[static_cast<size_t>(s - 3)].width = 0;
  const int m = StepMask(s);
  // No mask, or one already at width 0 (masks are not reset by Open), ends the diagram side for
  // this step and starts the sentence.
  if (m < 0 || masks_[static_cast<size_t>(m)].width <= 0) {
    ShowSentence();
    return;
  }
  Mask& mask = masks_[static_cast<size_t>(m)];
  const int move = std::min(StepReveal(s), mask.width);
  // Left grows as width shrinks, so the right edge stays put and the cover retreats toward it:
  // {108, 262} becomes {109, 261}. The min keeps the last move of a 3 px step from passing width
  // 0.
  mask.left += move;
  mask.width -= move;
}

void StructureAnimation::SentenceTick() {
  if (!sentenceRunning_) return;
  // After 300 ticks the width is exactly 600, so the 301st tick (602) stops it, about 3 s. The
  // painter clips at the label's 561 px, so the text looks complete from tick 281 on.
  sentenceWidth_ += kSentenceGrowth;
  if (sentenceWidth_ > kSentenceFull) sentenceRunning_ = false;
}

void StructureAnimation::Finish() {
  // Step and masks are kept; only Open starts again from step 0.
  diagramRunning_ = sentenceRunning_ = false;
  advanceEnabled_ = true;
}

}  // namespace grados

// =================================================================== the panel

namespace {

using Mask = grados::StructureAnimation::Mask;

// The diagram: boxes of the three levels, the certificate and the world of work.
const QRect kGrado(120, 170, 240, 130);
const QRect kMaster(400, 170, 200, 130);
const QRect kDoctorado(640, 170, 200, 130);
const QRect kCertificate(120, 340, 240, 56);
const QRect kWorkGrado(120, 450, 240, 60);
const QRect kWorkMaster(400, 450, 200, 60);

// The masks' design positions; their vertical extent is fixed.
constexpr std::array<Mask, grados::StructureAnimation::kMasks> kDesignMasks = {{
    {108, 262},  // PanelMueve1: the degree
    {362, 36},   // panelmueve2: the arrow to the master
    {108, 262},  // Panelmueve3: the certificate
    {370, 240},  // Panelmueve4: the master
    {610, 250},  // Panelmueve5: the doctorate
    {108, 262},  // Panelmueve6: work after the degree
    {370, 240},  // Panelmueve7: work after the master
}};
// Top and bottom y of each mask, by the same index as kDesignMasks. A mask covers x from left to
// left + width and y from top to bottom.
constexpr std::array<std::pair<int, int>, grados::StructureAnimation::kMasks> kMaskRows = {{
    {120, 310}, {120, 310}, {320, 410}, {120, 310}, {120, 310}, {418, 530}, {418, 530}}};

const QRect kSentence(120, 580, 561, 44);

}  // namespace

TGradosAnimation::TGradosAnimation(AppContext& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx), model_(kDesignMasks) {
  setObjectName(QStringLiteral("PanelGradosT"));
  timer_ = new QTimer(this);
  timer_->setInterval(grados::StructureAnimation::kTickMs);
  timer_->setTimerType(Qt::PreciseTimer);
  connect(timer_, &QTimer::timeout, this, &TGradosAnimation::Tick);
  BotAvanza = new QPushButton(this);
  BotAvanza->setObjectName(QStringLiteral("BotAvanza"));
  BotAvanza->setGeometry(720, 578, 90, 48);
  BotAvanza->setFont(kit::Arial(16, true));
  BotAvanza->setText(QStringLiteral("\u25B6\u25B6"));
  BotAvanza->setCursor(Qt::PointingHandCursor);
  BotAcabarG = new QPushButton(this);
  BotAcabarG->setObjectName(QStringLiteral("BotAcabarG"));
  BotAcabarG->setGeometry(830, 578, 130, 48);
  BotAcabarG->setFont(kit::Arial(10 + ctx.data.fontSizeAdjust));
  BotAcabarG->setCursor(Qt::PointingHandCursor);
  // Each button changes the model and then calls SyncTimer, which starts or stops the timer and
  // sets BotAvanza's enabled state from the model.
  connect(BotAvanza, &QPushButton::clicked, this, [this] {
    model_.Advance();
    SyncTimer();
    update();
  });
  connect(BotAcabarG, &QPushButton::clicked, this, [this] {
    model_.Finish();
    SyncTimer();
    BotAvanza->setEnabled(true);
    hide();
  });
}

void TGradosAnimation::ApplyCaptions() {
  // Labels go into fixed slots that paintEvent reads by index; some join two text lines with a
  // blank. The vertical title gets a blank after every character so paintEvent can turn each blank
  // into a line break. For example, "AB C" becomes "A B   C ", which is drawn as A, B, two empty
  // lines, then C.
  auto t = [this](int line) { return ctx_.data.Text(line).trimmed(); };
  BotAcabarG->setText(t(222));
  labels_[6] = t(466);
  labels_[4] = t(552);
  labels_[9] = t(485);
  labels_[5] = labels_[10] = t(550);
  labels_[7] = t(666) + QLatin1Char(' ') + t(665);
  labels_[1] = t(522);
  labels_[2] = t(670) + QLatin1Char(' ') + t(664);
  labels_[3] = t(667) + QLatin1Char(' ') + t(665);
  labels_[8] = t(551);
  labels_[11] = t(668) + QLatin1Char(' ') + t(664);
  labels_[12] = t(669) + QLatin1Char(' ') + t(665);
  labels_[0] = t(502);
  verticalTitle_.clear();
  for (QChar c : t(671)) verticalTitle_ += QString(c) + QLatin1Char(' ');
}

void TGradosAnimation::Open() {
  ApplyCaptions();
  // Covers the whole parent, or 1024 × 768 when there is none.
  setGeometry(0, 0, parentWidget() ? parentWidget()->width() : 1024, parentWidget() ? parentWidget()->height() : 768);
  model_.Open();
  BotAvanza->setEnabled(true);
  show();
  raise();
  SyncTimer();
  update();
}

void TGradosAnimation::SyncTimer() {
  const bool running = model_.DiagramRunning() || model_.SentenceRunning();
  // The clock and the remainder restart only when the timer goes from stopped to running. Time
  // spent waiting for Advance is therefore never replayed as ticks.
  if (running && !timer_->isActive()) {
    clock_.start();
    pendingMs_ = 0;
    timer_->start();
  } else if (!running) {
    timer_->stop();
  }
  BotAvanza->setEnabled(model_.AdvanceEnabled());
}

void TGradosAnimation::Elapse(int ms) {
  // pendingMs_ carries less than a tick between calls: 25 ms gives two ticks and keeps 5. The 500
  // ms cap allows at most 50 ticks a call. If a diagram tick hands over to the sentence, the
  // sentence grows in the same pass.
  pendingMs_ += ms;
  // After a long stall (a busy machine, a suspended session) the animation goes on where it was
  // rather than jumping to the end.
  pendingMs_ = std::min<qint64>(pendingMs_, 500);
  while (pendingMs_ >= grados::StructureAnimation::kTickMs) {
    pendingMs_ -= grados::StructureAnimation::kTickMs;
    model_.DiagramTick();
    model_.SentenceTick();
  }
  // This stops the timer once both sides have stopped, for example after step 9's tick.
  SyncTimer();
  update();
}

void TGradosAnimation::Tick() {
  // Ticks are counted from the clock, not from the timer's firings: a timer that fires late or
  // not at all on a slow machine does not slow the reveal.
  const qint64 ms = clock_.restart();
  Elapse(static_cast<int>(ms));
}

QString TGradosAnimation::Sentence() const {
  QStringList parts;
  for (int line : model_.SentenceLines()) parts << ctx_.data.Text(line).trimmed();
  return parts.join(QLatin1Char(' '));
}

void TGradosAnimation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The gradient is rebuilt only when the size changes. The masks copy pieces of it, so it must be
  // current before they are drawn below.
  if (background_.size() != size()) {
    background_ = QImage(size(), QImage::Format_RGB32);
    QPainter b(&background_);
    platform::FillGradient(b, rect(), Qt::white, QColor(0, 0, 128));
  }
  p.drawImage(0, 0, background_);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor navy(0, 0, 128), maroon(128, 0, 0), peach(249, 209, 183), cream(255, 255, 225);

  // The vertical title and the heading.
  p.setPen(navy);
  p.setFont(kit::Arial(13, true));
  p.drawText(QRect(40, 120, 40, 440), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere,
             QString(verticalTitle_).replace(QLatin1Char(' '), QLatin1Char('\n')));
  p.setFont(kit::Arial(18, true));
  p.drawText(QRect(120, 90, 720, 40), Qt::AlignLeft | Qt::AlignVCenter, labels_[0]);

  // The title starts at 14 pt and drops a point at a time to 8 to keep an 8 px margin on each
  // side; at 8 pt it is drawn even if it does not fit. Body lines start 44 px below the top, 24 px
  // apart: two lines reach 44 + 24 + 22 = 90 of a box's 130 px.
  auto box = [&](const QRect& r, const QColor& fill, const QString& title, const QStringList& lines) {
    QPainterPath path;
    path.addRoundedRect(r, 10, 10);
    p.fillPath(path, fill);
    p.setPen(QPen(navy, 2));
    p.drawPath(path);
    p.setPen(maroon);
    // The title shrinks until it fits its box.
    int size = 14;
    while (size > 8 && QFontMetrics(kit::Arial(size, true)).horizontalAdvance(title) > r.width() - 16) --size;
    p.setFont(kit::Arial(size, true));
    p.drawText(r.adjusted(8, lines.isEmpty() ? 0 : 8, -8, 0),
               Qt::AlignHCenter | (lines.isEmpty() ? Qt::AlignVCenter : Qt::AlignTop), title);
    p.setPen(Qt::black);
    p.setFont(kit::Arial(11));
    int y = r.top() + 44;
    for (const QString& l : lines) {
      p.drawText(QRect(r.left() + 6, y, r.width() - 12, 22), Qt::AlignHCenter | Qt::AlignVCenter, l);
      y += 24;
    }
  };
  auto arrow = [&](QPoint from, QPoint to) {
    p.setPen(QPen(navy, 3));
    p.drawLine(from, to);
    // The head is two 12 px strokes from the tip, each at 25° either side of the line pointing
    // back to the tail.
    const QLineF line(to, from);
    QLineF a = line;
    a.setLength(12);
    a.setAngle(line.angle() + 25);
    QLineF b = line;
    b.setLength(12);
    b.setAngle(line.angle() - 25);
    p.drawLine(a);
    p.drawLine(b);
  };
  box(kGrado, cream, labels_[1], {labels_[2], labels_[7]});
  box(kMaster, cream, labels_[8], {labels_[11], labels_[3]});
  box(kDoctorado, cream, labels_[4], {});
  box(kCertificate, peach, labels_[12], {});
  box(kWorkGrado, QColor(216, 249, 153), labels_[5], {});
  box(kWorkMaster, QColor(216, 249, 153), labels_[10], {});
  arrow({kGrado.right(), kGrado.center().y()}, {kMaster.left(), kMaster.center().y()});
  arrow({kMaster.right(), kMaster.center().y()}, {kDoctorado.left(), kDoctorado.center().y()});
  // kGrado.bottom() is 299 (170 + 130 − 1), so this starts at 395, the certificate's bottom edge
  // (340 + 56 − 1), and runs down to the work box at 450.
  arrow({kWorkGrado.center().x(), kGrado.bottom() + 96}, {kWorkGrado.center().x(), kWorkGrado.top()});
  arrow({kWorkMaster.center().x(), kMaster.bottom()}, {kWorkMaster.center().x(), kWorkMaster.top()});
  p.setPen(navy);
  p.setFont(kit::Arial(10, true));
  p.drawText(QRect(kGrado.right() - 60, kGrado.top() - 40, 300, 20), Qt::AlignCenter, labels_[6]);
  p.drawText(QRect(kWorkGrado.left(), kWorkGrado.bottom() + 4, kWorkMaster.right() - kWorkGrado.left(), 20),
             Qt::AlignCenter, labels_[9]);

  // The masks still covering parts of the diagram.
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int m = 0; m < grados::StructureAnimation::kMasks; ++m) {
    const Mask& mask = model_.Masks()[static_cast<size_t>(m)];
    if (mask.width <= 0) continue;
    const auto [top, bottom] = kMaskRows[static_cast<size_t>(m)];
    // A mask is a piece of the background laid over the diagram.
    const QRect covered(mask.left, top, mask.width, bottom - top);
    p.drawImage(covered, background_, covered);
  }

  // The sentence, uncovered from the left; the label clips it at its own width.
  QPainterPath path;
  path.addRoundedRect(kSentence.adjusted(-8, -4, 8, 4), 8, 8);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillPath(path, peach);
  // The peach label is drawn whole from the start; only the text is clipped, to min(width, 561).
  const int shown = std::min(model_.SentenceWidth(), kSentence.width());
  p.setClipRect(QRect(kSentence.left(), kSentence.top(), shown, kSentence.height()));
  p.setPen(maroon);
  p.setFont(kit::Arial(12, true));
  p.drawText(kSentence, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, Sentence());
}
