// The degree screen's other topics: double degrees, masters, the artistic studies, sports and
// other studies, and the degree-structure animation of the information sub-menu. The lists come
// from grados/study_views.h.
#include <QListWidget>
#include <QPrinter>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

#include "MapaEstrellas/form7.h"
#include "catalog/cp1252.h"
#include "catalog/readers.h"
#include "catalog/text_functions.h"
#include "grados/form1.h"
#include "grados/structure_animation.h"
#include "platform/sheet_printer.h"
#include "widgets/map_view.h"
#include "widgets/screen_kit.h"

using kit::Arial;
using kit::Q;

namespace {

// Maroon marks headings (the list headings of FillListSel and the masters headings), navy marks
// bullets and double-degree lines, and red marks the headings of a listed degree's doubles.
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);

// rfind from position 0 can only match at the start, so this is a prefix test; it is false when
// `s` is shorter than the prefix.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

// =================================================================== controls

void TForm1::BuildStudyControls() {
  // One font for the three arts buttons and the register link; its size follows the data's
  // font-size adjustment, so an adjustment of 2 gives 12 points.
  const QFont text10 = Arial(10 + ctx_.data.fontSizeAdjust);
  // Each button is a hidden child of Panelinicio until a view shows it; the lambda returns the
  // pointer so the caller can keep it in its member.
  auto button = [&](const char* name, const QRect& geometry) {
    auto* b = new QPushButton(Panelinicio);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setFont(text10);
    b->setCursor(Qt::PointingHandCursor);
    b->hide();
    return b;
  };
  // The arts buttons stand where the detail buttons of a degree stand.
  BotArtesTit = button("BotArtesTit", QRect(470, 60, 170, 30));
  BotArtesEsp = button("BotArtesEsp", QRect(646, 60, 170, 30));
  BotArtesLug = button("BotArtesLug", QRect(470, 94, 170, 30));
  connect(BotArtesTit, &QPushButton::clicked, this, &TForm1::BotArtesTitClick);
  connect(BotArtesEsp, &QPushButton::clicked, this, &TForm1::BotArtesEspClick);
  connect(BotArtesLug, &QPushButton::clicked, this, &TForm1::BotArtesLugClick);

  // LabelMaster is the bold maroon question above the register's address; LabelMaster2 shows that
  // address styled as a blue underlined link.
  LabelMaster = new QLabel(Panelinicio);
  LabelMaster->setObjectName(QStringLiteral("LabelMaster"));
  LabelMaster->setGeometry(470, 186, 530, 20);
  LabelMaster->setFont(Arial(10 + ctx_.data.fontSizeAdjust, true));
  LabelMaster->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
  LabelMaster->hide();
  LabelMaster2 = new QLabel(Panelinicio);
  LabelMaster2->setObjectName(QStringLiteral("LabelMaster2"));
  LabelMaster2->setGeometry(470, 206, 530, 20);
  LabelMaster2->setFont(text10);
  LabelMaster2->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255); text-decoration: underline;"));
  LabelMaster2->setCursor(Qt::PointingHandCursor);
  // A QLabel has no click signal, so its mouse events are routed to this screen's eventFilter.
  LabelMaster2->installEventFilter(this);
  LabelMaster2->hide();

  // Under the detail area: where the marks on view come from.
  LabelMarks = new QLabel(Panelinicio);
  LabelMarks->setObjectName(QStringLiteral("LabelMarks"));
  // This is only a starting place: ShowMarksLabel moves the label under PanelSel each time it is
  // shown.
  LabelMarks->setGeometry(470, 641, 530, 30);
  LabelMarks->setFont(Arial(8 + ctx_.data.fontSizeAdjust));
  LabelMarks->setWordWrap(true);
  LabelMarks->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
  LabelMarks->hide();

  // The four arts buttons share one slot and differ only in the Art they pass.
  connect(BotMenuDobles, &QPushButton::clicked, this, &TForm1::BotMenuDoblesClick);
  connect(BotDoblesCar, &QPushButton::clicked, this, &TForm1::BotDoblesCarMouseUp);
  connect(BotMaster, &QPushButton::clicked, this, &TForm1::BotMasterClick);
  connect(BotMenuDepor, &QPushButton::clicked, this, &TForm1::BotMenuDeporClick);
  connect(BotArtesPlas, &QPushButton::clicked, this, [this] { BotArtesClick(grados::Art::Plastic); });
  connect(BotMusica, &QPushButton::clicked, this, [this] { BotArtesClick(grados::Art::Music); });
  connect(BotDanza, &QPushButton::clicked, this, [this] { BotArtesClick(grados::Art::Dance); });
  connect(BotDramatico, &QPushButton::clicked, this, [this] { BotArtesClick(grados::Art::Drama); });
  connect(botinfo1, &QPushButton::clicked, this, &TForm1::botinfo1Click);
  // The double-click hands over an item; it is turned into a row here because ListSelDblClick
  // works by row and checks its range.
  connect(ListSel, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ListSelDblClick(ListSel->row(item)); });

  // The animation covers the whole 1024 x 768 panel and stays hidden until botinfo1Click opens it.
  PanelGradosT = new TGradosAnimation(ctx_, Panelinicio);
  PanelGradosT->setGeometry(0, 0, 1024, 768);
  PanelGradosT->hide();
}

void TForm1::ApplyStudyCaptions() {
  BotArtesTit->setText(Text(533));
  BotArtesEsp->setText(Text(534));
  BotArtesLug->setText(Text(535));
  LabelMaster->setText(Text(535) + QStringLiteral(" ?"));
  LabelMaster2->setText(QString::fromLatin1(grados::kDegreeRegisterUrl));
  LabelMaster2->setToolTip(QStringLiteral("Clic~Clic - ") + Text(174));
  // When the note line is 0 or less the text is empty, and ShowMarksLabel then never shows the
  // label.
  LabelMarks->setText(grados::kDoubleMarksNoteLine > 0 ? Text(grados::kDoubleMarksNoteLine) : QString());
  if (PanelGradosT) PanelGradosT->ApplyCaptions();
}

void TForm1::ShowMarksLabel(bool show) {
  // Right under the detail area, wherever the current view has placed it.
  LabelMarks->move(PanelSel->x(), PanelSel->geometry().bottom() + 3);
  LabelMarks->raise();
  // The label shows only when asked to and when its text is not blank.
  LabelMarks->setVisible(show && !LabelMarks->text().trimmed().isEmpty());
}

// =================================================================== double degrees

void TForm1::BotMenuDoblesClick() {
  PanelMenu2->hide();
  PanelMenu->hide();
  // These flags steer StudyListComunidadClick and StudyPrint into their double-degree branch,
  // which needs DoublesView and FromDegreeList set and UniversityView cleared.
  DoublesView = FromDegreeList = true;
  OtherStudiesView = ArtsView = UniversityView = false;
  CurrentArt = grados::Art::None;
  // DoubleRowDegree is kept parallel to the list rows: row i holds the degree of item i, and 0 for
  // rows that are no degree, which a click then ignores.
  const auto rows = grados::DoubleDegreeMenu(*u_, text_);
  DoubleRowDegree.clear();
  ListComunidad->clear();
  for (const auto& row : rows) {
    ListComunidad->addItem(Q(row.text));
    DoubleRowDegree.push_back(row.degree);
  }
  PanelSelTit->setText(Text(242));
  PanelSel->show();
  PanelSelTit->show();
  ShowOnly(nullptr);
  BotRetroceder->show();
  ListComunidad->show();
  ListComunidad->scrollToTop();
  // With no degree listed yet, printing in this view does nothing.
  ListedDouble = 0;
}

void TForm1::ShowDoublesGrid(const std::vector<grados::GridRow>& rows) {
  // gridRows_ keeps the rows in step with what GridNotas shows.
  gridRows_ = rows;
  GridNotas->clearContents();
  // clearContents keeps the headers; the row count is then set to the new rows, with the text in
  // column 0 and the mark in column 1.
  GridNotas->setRowCount(static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    GridNotas->setItem(static_cast<int>(r), 0, new QTableWidgetItem(Q(rows[r].text)));
    GridNotas->setItem(static_cast<int>(r), 1, new QTableWidgetItem(Q(rows[r].mark)));
  }
  ShowOnly(GridNotas);
  GridNotas->scrollToTop();
  GridNotas->clearSelection();
}

void TForm1::BotDoblesCarMouseUp() {
  // A degree picked in a university's list replaces the selection; an invalid degree leaves the
  // view as it was.
  if (PickedFromUniversity) SelectedDegree = PickedDegree;
  if (!u_->ValidDegree(SelectedDegree)) return;
  DoublesView = true;
  PanelSelTit->setText(Text(242));
  RichSalidas->hide();
  const grados::SelectedDoubles doubles = grados::DoublesOfSelectedDegree(*u_, SelectedDegree, text_);
  ItemList = doubles.lines;
  // Entries 1 to 19 of the highlight are copied into the shared star-map table before the star map
  // is shown; entry 0 is left untouched.
  for (int c = 1; c <= 19; ++c) ctx_.data.starHighlight[static_cast<size_t>(c)] = doubles.highlight[static_cast<size_t>(c)];
  ShowDoublesGrid(doubles.rows);
  // The note on the marks shows only when the degree has any doubles.
  ShowMarksLabel(doubles.any);
  ShowStarMap();
}

// =================================================================== masters

void TForm1::BotMasterClick() {
  MastersView = true;
  PanelMenu->hide();
  PanelMenu2->hide();
  PanelSel->show();
  PanelSelTit->show();
  PanelSelTit->setText(Text(551));
  LabelMaster->show();
  LabelMaster2->show();
  // The text starts 5 pixels below the register's address.
  PanelSel->move(PanelSel->x(), LabelMaster2->geometry().bottom() + 5);
  const auto lines = catalog::ReadFileLines(ctx_.data.dataRoot + ctx_.data.languageFolder + "master.txt");
  // A missing file is reported but the view still opens: value_or below then yields no paragraphs
  // and the text stays empty.
  if (!lines)
    ctx_.reporter.Error(QStringLiteral("Faltan ficheros (%1). Vuelva a instalar el programa")
                            .arg(Q(ctx_.data.dataRoot + ctx_.data.languageFolder + "master.txt")));
  RichSalidas->clear();
  QTextDocument* doc = RichSalidas->document();
  doc->setDefaultFont(Arial(9));
  QTextCursor cursor(doc);
  bool first = true;
  for (const auto& p : grados::MasterParagraphs(lines.value_or(std::vector<std::string>{}))) {
    // A block is inserted before every paragraph but the first, so the document does not start
    // with an empty block.
    if (!first) cursor.insertBlock();
    first = false;
    // A fresh block format drops the list membership the previous bullet's block carried, so plain
    // text and headings do not join that list.
    cursor.setBlockFormat(QTextBlockFormat());
    QTextCharFormat chars;
    chars.setFont(Arial(9));
    switch (p.kind) {
      case grados::TextKind::Bullet: {
        chars.setForeground(kNavy);
        QTextListFormat list;
        list.setStyle(QTextListFormat::ListDisc);
        // Each bullet paragraph creates its own disc list holding only its block.
        cursor.createList(list);
        break;
      }
      case grados::TextKind::Heading:
        chars.setForeground(kMaroon);
        chars.setFontWeight(QFont::Bold);
        break;
      case grados::TextKind::Plain:
        chars.setForeground(Qt::black);
        break;
    }
    cursor.insertText(Q(p.text), chars);
  }
  ShowOnly(RichSalidas);
  // The cursor goes back to the start so the view opens at the top of the text.
  RichSalidas->moveCursor(QTextCursor::Start);
  RichSalidas->setFocus();
  BotRetroceder->show();
  BotImprimir->show();
}

void TForm1::LabelMaster2MouseUp() { hooks_.openUrl(QString::fromLatin1(grados::kDegreeRegisterUrl)); }

// =================================================================== artistic studies

void TForm1::FillListSel(const std::vector<std::string>& rows, bool links) {
  ListSel->clear();
  for (const auto& row : rows) {
    auto* item = new QListWidgetItem(Q(row));
    // Rows starting with "-" are headings in bold maroon; only when links are on, rows whose
    // trimmed text starts with "http" turn blue.
    if (StartsWith(row, "-")) {
      item->setForeground(kMaroon);
      QFont bold = ListSel->font();
      bold.setBold(true);
      item->setFont(bold);
    } else if (links && StartsWith(catalog::Trim(row), "http")) {
      item->setForeground(QColor(0, 0, 255));
    }
    ListSel->addItem(item);
  }
  ListSel->setCursor(links ? Qt::PointingHandCursor : Qt::ArrowCursor);
  // The hint tells about the double-click, so it shows only where a row opens something.
  ListSel->setToolTip(links ? QStringLiteral("Clic~Clic - ") + Text(173) : QString());
  ShowOnly(ListSel);
  ListSel->scrollToTop();
}

void TForm1::BotArtesClick(grados::Art art) {
  static const char* kFiles[] = {"", "artesplas", "musica", "danza", "dramatico"};
  static const int kSubtitles[] = {0, 529, 530, 531, 532};
  const int a = static_cast<int>(art);
  ArtsView = true;
  CurrentArt = art;
  // Only plastic arts clears the other views' flags; the other arts leave them as they were.
  if (art == grados::Art::Plastic) OtherStudiesView = FromDegreeList = DoublesView = false;
  PanelMenu->hide();
  PanelMenu4->hide();
  PanelSel->show();
  ListSel->show();
  BotRetroceder->show();
  BotImprimirN->show();
  for (QPushButton* b : {BotArtesTit, BotArtesEsp, BotArtesLug}) b->show();
  PanelSelTit->clear();
  PanelSelTit->show();
  PanelCarSel->setText(Text(kSubtitles[a]));
  PanelCarSel->show();
  // A missing file is reported by the reader; the list then stays empty. The start-up flag the
  // reader sets means nothing once the program runs.
  const std::string path = ctx_.data.dataRoot + ctx_.data.languageFolder + kFiles[a];
  catalog::ListTable table;
  // Reading the file may change abortStart, so it is saved and restored around the read.
  const bool wasAborting = ctx_.data.abortStart;
  const auto count = ctx_.data.readers.ReadListFile(path, table, 90);
  ctx_.data.abortStart = wasAborting;
  std::vector<std::string> lines;
  // The table is 1-based: entries 1 to count become the lines, and a failed read gives no lines at
  // all.
  for (int n = 1; n <= count.value_or(0); ++n) lines.push_back(table[n]);
  Arts = grados::MakeArtsFile(art, std::move(lines));
  ArtSpecialityNames.clear();
  // Every art opens on its list of titles.
  BotArtesTitClick();
}

void TForm1::BotArtesTitClick() {
  ListComunidad->hide();
  PanelEstrellas->hide();
  PanelSelTit->clear();
  // Titles are shown without links, so double-clicks there open nothing.
  FillListSel(grados::ArtTitles(Arts), false);
}

void TForm1::BotArtesEspClick() {
  PanelEstrellas->hide();
  PanelSelTit->clear();
  // For plastic arts the specialities fill ListComunidad and ListSel stays empty until a
  // speciality is clicked, which StudyListComunidadClick handles.
  if (CurrentArt == grados::Art::Plastic) {
    ArtSpecialityNames = grados::PlasticSpecialities(Arts);
    ListComunidad->clear();
    // Row 0 is the heading; row k is speciality k.
    for (size_t k = 0; k < ArtSpecialityNames.size(); ++k)
      ListComunidad->addItem(Q(k == 0 ? "- " + ArtSpecialityNames[k] : "   " + ArtSpecialityNames[k]));
    ListComunidad->show();
    ListSel->clear();
    ShowOnly(ListSel);
    return;
  }
  ListComunidad->hide();
  FillListSel(grados::ArtSpecialities(Arts), false);
}

void TForm1::BotArtesLugClick() {
  PanelSelTit->clear();
  // For plastic arts the places are chosen on the star panel; the other arts list their places
  // with clickable web rows.
  if (CurrentArt == grados::Art::Plastic) {
    ListComunidad->hide();
    PanelEstrellas->show();
    ListSel->clear();
    ShowOnly(ListSel);
    return;
  }
  ListComunidad->hide();
  FillListSel(grados::ArtPlaces(Arts, *u_), true);
}

void TForm1::ListSelDblClick(int row) {
  // Double-clicks open addresses only in an arts view and only for rows in range whose trimmed
  // text starts with "http".
  if (!ArtsView || row < 0 || row >= ListSel->count()) return;
  const QString text = ListSel->item(row)->text().trimmed();
  if (text.startsWith(QLatin1String("http"))) hooks_.openUrl(text);
}

// =================================================================== sports and other studies

void TForm1::BotMenuDeporClick() {
  OtherStudiesView = true;
  FromDegreeList = DoublesView = false;
  // Leaving plastic arts clears its view, so a later ListComunidad click takes the other-studies
  // branch, which is tested before the plastic branch anyway.
  if (CurrentArt == grados::Art::Plastic) ArtsView = false, CurrentArt = grados::Art::None;
  PanelMenu->hide();
  PanelMenu2->hide();
  PanelMenu4->hide();
  PanelSel->show();
  PanelSelTit->show();
  PanelSelTit->clear();
  ListSel->clear();
  ShowOnly(ListSel);
  BotRetroceder->show();
  ListComunidad->clear();
  // Headings (three leading blanks) take the list's heading look; a click reads the table, not
  // the row's text.
  for (int i = 1; i <= u_->otherStudiesCount; ++i) {
    const std::string& label = u_->otherStudies[i];
    // A label with three leading blanks, such as "   Heading", becomes "- Heading"; other labels
    // only lose trailing blanks.
    ListComunidad->addItem(Q(StartsWith(label, "   ") ? "- " + catalog::Trim(label) : catalog::TrimRight(label)));
  }
  ListComunidad->show();
  ListComunidad->scrollToTop();
  // No description is on view yet, so StudyPrint prints nothing.
  OtherStudyRow = -1;
}

// =================================================================== clicks shared with the other views

// The cases of a click on ListComunidad that belong to these views; false when none does.
bool TForm1::StudyListComunidadClick(int row) {
  // The branches are tried in this order and each returns true even when the row does nothing, so
  // the caller's own cases are skipped.
  if (DoublesView && FromDegreeList && !UniversityView) {
    // A row beyond the stored degrees counts as no degree.
    const int degree = row < static_cast<int>(DoubleRowDegree.size()) ? DoubleRowDegree[static_cast<size_t>(row)] : 0;
    if (degree == 0) return true;
    ListedDouble = degree;
    listSel2->clear();
    QFont font = Arial(9);
    listSel2->setFont(font);
    for (const auto& line : grados::DoublesOfListedDegree(*u_, degree)) {
      const bool heading = StartsWith(line, "   ");
      // Lines with three leading blanks are red headings and empty lines stay empty; every other
      // line gets a bullet and turns navy.
      auto* item = new QListWidgetItem(heading || line.empty() ? Q(line) : QStringLiteral("\u2022 ") + Q(line));
      item->setForeground(heading ? kRed : kNavy);
      listSel2->addItem(item);
    }
    PanelSelTit->setText(Text(242));
    PanelCarSel->setText(Q(catalog::Trim(u_->DegreeName(degree))));
    PanelCarSel->show();
    ShowOnly(listSel2);
    listSel2->scrollToTop();
    BotImprimir->show();
    ShowMarksLabel(true);
    return true;
  }
  if (OtherStudiesView) {
    const grados::OtherStudiesChoice choice = grados::ChooseOtherStudy(*u_, row);
    switch (choice.action) {
      case grados::OtherStudiesAction::SportsDocument:
        hooks_.openUrl(Q(ctx_.data.dataRoot) + QString::fromLatin1(grados::kSportsDocument));
        break;
      case grados::OtherStudiesAction::Web:
        // choice.web counts from 1, so web 1 opens the first course portal address.
        hooks_.openUrl(QString::fromLatin1(grados::kCoursePortalUrls[choice.web - 1]));
        break;
      case grados::OtherStudiesAction::Description:
        // The row is kept so StudyPrint can rebuild the same description.
        OtherStudyRow = row;
        PanelSelTit->setText(Q(choice.title));
        FillListSel(choice.lines, false);
        BotImprimir->show();
        break;
      case grados::OtherStudiesAction::Nothing:
        break;
    }
    return true;
  }
  if (ArtsView && CurrentArt == grados::Art::Plastic) {
    PanelSelTit->setText(ListComunidad->item(row)->text().trimmed());
    // The row is passed on as the speciality number, which matches the numbering of
    // BotArtesEspClick where row 0 is the heading; an empty result leaves the list cleared.
    const auto rows = grados::PlasticArtsBySpeciality(Arts, *u_, row);
    if (rows.empty()) ListSel->clear();
    else FillListSel(rows, true);
    ShowOnly(ListSel);
    return true;
  }
  return false;
}

// Printing in these views; false when the view is none of them.
bool TForm1::StudyPrint() {
  if (MastersView) {
    // Masters print their rich text through the hook when one is set, otherwise through the print
    // dialog and the sheet printer under the name "Master".
    QPrinter& printer = platform::SheetPrinter();
    catalog::BoldLines none;
    if (hooks_.printDocument) hooks_.printDocument(RichSalidas->document(), QStringLiteral("Master"));
    else if (platform::AskPrinter(this, printer, none)) {
      printer.setDocName(QStringLiteral("Master"));
      RichSalidas->document()->print(&printer);
    }
    return true;
  }
  if (DoublesView && FromDegreeList && !UniversityView) {
    if (ListedDouble == 0) return true;
    PrintSheet(grados::DoublesSheet(*u_, ListedDouble, text_), false);
    // PrintCollect is cleared once the doubles sheet has gone to print.
    PrintCollect = false;
    return true;
  }
  if (OtherStudiesView) {
    if (OtherStudyRow < 0) return true;
    const grados::OtherStudiesChoice choice = grados::ChooseOtherStudy(*u_, OtherStudyRow);
    grados::Sheet sheet;
    sheet.title = catalog::Trim(Raw(290)) + ": " + choice.title;
    sheet.lines = choice.lines;
    for (size_t i = 0; i < sheet.lines.size(); ++i)
      if (StartsWith(sheet.lines[i], "-")) sheet.bold.push_back(static_cast<int>(i) + 1);
    PrintSheet(sheet, true);
    return true;
  }
  // False lets the caller print the screen's other views.
  return false;
}

// =================================================================== degree structure

void TForm1::botinfo1Click() {
  // The information sub-menu is hidden before the structure animation opens over the panel.
  PanelMenu2->hide();
  PanelGradosT->Open();
}
