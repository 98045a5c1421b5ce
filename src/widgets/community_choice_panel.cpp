/*
 * Builds a raised panel with a label, the picked list, a second label and the accept button
 * stacked top to bottom; it stays hidden until Begin shows it. The picks live in choice_, and
 * ListImp mirrors them row for row. Pick appends to both, and RemoveAt takes the same index off
 * both, so a list row number is always the index choice_ uses. Both accept and Cancel hide the
 * panel and empty the list.
 */
#include "widgets/community_choice_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CommunityChoicePanel::CommunityChoicePanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("PanelImp"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  LabelSelCom1 = new QLabel(this);
  LabelSelCom1->setObjectName(QStringLiteral("LabelSelCom1"));
  LabelSelCom1->setWordWrap(true);
  ListImp = new QListWidget(this);
  ListImp->setObjectName(QStringLiteral("ListImp"));
  LabelSelCom2 = new QLabel(this);
  LabelSelCom2->setObjectName(QStringLiteral("LabelSelCom2"));
  LabelSelCom2->setWordWrap(true);
  BotAceptar = new QPushButton(this);
  BotAceptar->setObjectName(QStringLiteral("BotAceptar"));
  BotAceptar->setCursor(Qt::PointingHandCursor);
  layout->addWidget(LabelSelCom1);
  // A stretch factor of 1 gives the list all the spare height, so the labels and the button keep
  // their natural size.
  layout->addWidget(ListImp, 1);
  layout->addWidget(LabelSelCom2);
  layout->addWidget(BotAceptar);
  // The clicked row's index can go straight to choice_ because the list and choice_ only ever
  // change together.
  connect(ListImp, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { RemoveAt(ListImp->row(item)); });
  connect(BotAceptar, &QPushButton::clicked, this, &CommunityChoicePanel::BotAceptarClick);
  hide();
}

void CommunityChoicePanel::SetCaptions(const QString& above, const QString& below, const QString& accept) {
  LabelSelCom1->setText(above);
  LabelSelCom2->setText(below);
  BotAceptar->setText(accept);
}

void CommunityChoicePanel::Begin() {
  choice_.Clear();
  ListImp->clear();
  choosing_ = true;
  show();
  raise();
}

bool CommunityChoicePanel::Pick(int c, const QString& name) {
  if (!choice_.Add(c)) return false;
  ListImp->addItem(name);
  return true;
}

void CommunityChoicePanel::RemoveAt(int i) {
  // The list item is deleted only when choice_ really removed its entry, so a rejected index
  // leaves both unchanged.
  if (!choice_.RemoveAt(i)) return;
  delete ListImp->takeItem(i);
}

void CommunityChoicePanel::Cancel() {
  choosing_ = false;
  ListImp->clear();
  hide();
}

void CommunityChoicePanel::BotAceptarClick() {
  // The picks are copied before the panel is reset, and the signal carries this copy. choice_
  // itself is not cleared here: Begin clears it before the next choice.
  const std::vector<int> picked = choice_.Picked();
  choosing_ = false;
  hide();
  ListImp->clear();
  emit Accepted(picked);
}
