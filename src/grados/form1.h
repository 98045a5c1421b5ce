// The university screen: the topic menu, the degree browser (branches, the degrees of a branch and
// four tree views), where a degree is studied (its universities by community with their cut-off
// marks, the map of communities, a community's universities, a university's degrees), a degree's
// requirements and profile, and the printed sheets.
//
// The screen loads the university files (and the FP and questionnaire files it is the first to
// need) when it is created; the lists it shows are built by grados/degree_lists.h.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "catalog/university_data.h"
#include "grados/degree_lists.h"
#include "grados/study_views.h"
#include "principal/app_context.h"

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QTableWidget;
class QTextDocument;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class MapView;
class TForm7;
class TGradosAnimation;

// What the screen does outside itself; tests replace them.
struct DegreeScreenHooks {
  // Prints a sheet: entries 0..n of `lines`, the bold list, fixed pitch or proportional, font
  // size. Returns false when nothing was printed (dialog cancelled). Default: the print dialog and
  // the sheet printer.
  std::function<bool(catalog::PrintLines& lines, int n, bool fixedPitch, int fontSize, catalog::BoldLines& bold)> print;
  // Opens a web address with the desktop's default handler.
  std::function<bool(const QString&)> openUrl;
  // Asked when the window is closed; true ends the program. Default: the exit question.
  std::function<bool()> confirmExit;
  // Prints a rich text with a document title. Default: the print dialog and the document itself.
  std::function<bool(QTextDocument*, const QString&)> printDocument;
};

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  using Hooks = DegreeScreenHooks;

  explicit TForm1(AppContext& ctx, Hooks hooks = {}, QWidget* parent = nullptr);
  ~TForm1() override;

  // The tables this screen loaded, for the screens created after it.
  const catalog::UniversityData& University() const { return *u_; }
  // What creating this screen loads into the shared data (the university, FP-catalogue and
  // questionnaire tables), reporting what is missing or damaged; runs once.
  static void LoadSharedData(AppContext& ctx);

  // Called by the main menu before the screen is shown: the topic menu, nothing else.
  Q_INVOKABLE void EnterFromMainMenu(int door);
  // Called by the search before the screen is shown: a degree with its universities, a double
  // degree's universities, the masters, an arts teaching, the sports menu or a university's
  // degrees (`what` a catalog::SearchOpen). False when the item is not one of this screen's.
  // The back buttons then return to the search first.
  Q_INVOKABLE bool EnterAtItem(int what, int item, int extra);

  // Another screen (the catalogue of titles) opens the degree browser at one degree: its branch's
  // degrees with the degree picked and its universities shown. The back button then returns there.
  // False for a number that is no degree.
  Q_INVOKABLE bool OpenTitle(int degree);

  // The requirements summary of a degree as the catalogue of titles wants it (up to text line
  // 730), lines of at most 60 characters.
  std::vector<std::string> CatalogueSummary(int degree) const;

  // ---- screen state
  int SelectedDegree = 0;
  int PickedDegree = 0;
  int SelectedPlace = 0;
  int ClickedCommunity = 0;
  bool UniversityView = false;
  bool FromDegreeList = false;
  bool DoublesView = false;
  bool OtherStudiesView = false;
  bool ArtsView = false;
  bool MastersView = false;
  bool PrintCollect = false;
  bool PickedFromUniversity = false;
  bool BranchesShown = false;
  std::vector<int> RowDegree;        // rows of listgrados, or nodes of Tree by absolute index
  std::array<bool, 400> HeaderRow{}; // heading rows of listgrados
  std::array<int, 20> CommunityHeadingRow{};
  std::vector<int> PlaceOfRow;       // rows of ListComunidad in the map view
  std::vector<int> DegreeOfRow;      // rows of GridNotas in a university's list
  std::vector<std::string> ItemList; // entries 1.. of the detail lists (index 0 = entry 1)
  int CurrentView = 0;               // the ComboAgru item last built (0 = branch list)
  grados::Art CurrentArt = grados::Art::None;  // the art of ArtsView
  std::vector<int> DoubleRowDegree;  // rows of ListComunidad in the double-degree menu
  int ListedDouble = 0;              // the degree whose doubles listSel2 shows
  int OtherStudyRow = -1;            // the row of the other-studies menu on view
  grados::ArtsFile Arts;             // the arts file last loaded
  std::vector<std::string> ArtSpecialityNames;

  // ---- controls
  QWidget* Panelinicio;
  QLabel* TilArr;
  QLabel* TilIzq;
  QLabel* TilDer;
  QFrame* PanelMenu;
  QPushButton* BotMenuGrados;
  QPushButton* BotMenuUni;
  QPushButton* BotMenuDobles;
  QPushButton* BotMenuInfo;
  QPushButton* BotMenuArtes;
  QPushButton* BotMenuDepor;
  QPushButton* BotMenuRetro;
  QFrame* PanelMenu2;
  QPushButton* BotMaster;
  QPushButton* botinfo1;
  QPushButton* ButEstadisticas;
  QPushButton* botinfo2;
  QPushButton* botinfo3;
  QFrame* PanelMenu4;
  QPushButton* BotArtesPlas;
  QPushButton* BotMusica;
  QPushButton* BotDanza;
  QPushButton* BotDramatico;
  QFrame* PanelTree;
  QLabel* Labelgrados;
  QComboBox* ComboAgru;
  QPushButton* ButtonRetroN;
  QListWidget* Listramas;
  QTableWidget* listgrados;
  QTreeWidget* Tree;
  QLabel* PanelSelTit;
  QLabel* PanelCarSel;
  QFrame* PanelSel;
  QListWidget* ListSel;
  QListWidget* listSel2;
  QTableWidget* GridNotas;
  QTextEdit* RichSalidas;
  QFrame* PanelEstrellas;
  MapView* mapa;
  QListWidget* ListComunidad;
  QPushButton* BotUni;
  QPushButton* BotReq;
  QPushButton* BotSal;
  QPushButton* BotDoblesCar;
  QPushButton* BotPonde;
  QPushButton* BotCorte;
  QPushButton* BotImprimirN;
  QPushButton* BotIntUni;
  QPushButton* BotRetroceder;
  QPushButton* BotImprimir;
  QPushButton* BotArtesTit;
  QPushButton* BotArtesEsp;
  QPushButton* BotArtesLug;
  QLabel* LabelMaster;
  QLabel* LabelMaster2;
  QLabel* LabelMarks;                // says where the marks on view are illustrative
  TGradosAnimation* PanelGradosT = nullptr;

  // The icons of the image lists: ImageListRamas (40 x 40) and ImageList1 (16 x 16).
  std::vector<QPixmap> ImageListRamas;
  std::vector<QPixmap> ImageList1;

 public slots:
  void BotMenuGradosClick();
  void BotMenuUniClick();
  void BotMenuRetroClick();
  void ListramasClick(int row);
  void ComboAgruChange(int item);
  void ButtonRetroNClick();
  void listgradosMouseUp(int row);
  void TreeClick(QTreeWidgetItem* item);
  void TreeDblClick(QTreeWidgetItem* item);
  void BotUniClick();
  void BotReqClick();
  void BotSalClick();
  void BotImprimirNClick();
  void BotImprimirClick();
  void BotRetrocederClick();
  void BotRetrocederPressed();
  void BotIntUniMouseUp();
  void BotCorteMouseUp();
  void BotPondeMouseUp();
  void mapaClick(int region);
  void ListComunidadClick(int row);
  void GridNotasDblClick(int row);
  void StarMapClick(int region);
  void BotMenuDoblesClick();
  void BotDoblesCarMouseUp();
  void BotMasterClick();
  void LabelMaster2MouseUp();
  void BotArtesClick(grados::Art art);
  void BotArtesTitClick();
  void BotArtesEspClick();
  void BotArtesLugClick();
  void BotMenuDeporClick();
  void ListSelDblClick(int row);
  void botinfo1Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ApplyCaptions();
  void LoadData();
  void UpdateMenuAvailability();
  void SelectDegree(int degree);
  void ShowDetailButtons(bool show);
  void PlaceDetailArea(int offset);
  void ShowOnly(QWidget* detail);
  void FillTree(const grados::DegreeTree& tree);
  void FillProfile(const std::vector<grados::ProfileParagraph>& paragraphs);
  void ShowStarMap();
  void HideStarMap();
  void ListgradosHover(int row);
  bool PrintSheet(const grados::Sheet& sheet, bool fixedPitch, int fontSize = 10);
  QString Text(int line) const { return ctx_.data.Text(line); }
  std::string Raw(int line) const;
  TForm7* StarMap() const;
  // The double-degree, masters, arts and other-studies views (grados/form1_views.cpp).
  void BuildStudyControls();
  void ApplyStudyCaptions();
  bool StudyListComunidadClick(int row);
  bool StudyPrint();
  void ShowDoublesGrid(const std::vector<grados::GridRow>& rows);
  void FillListSel(const std::vector<std::string>& rows, bool links);
  void ShowMarksLabel(bool show);

  AppContext& ctx_;
  Hooks hooks_;
  catalog::UniversityData* u_;  // the shared tables this screen loads at its creation
  grados::LineText text_;
  std::vector<grados::GridRow> gridRows_;  // the rows GridNotas shows
  int hoverRow_ = -1;
  int designTopSelTit_ = 0, designTopCarSel_ = 0, designTopSel_ = 0;
  bool openedAtItem_ = false;  // shown by the search: the back buttons return there
  // True (and the way back taken) when a back button must return to the screen that opened an item.
  bool BackToOpener();
};
