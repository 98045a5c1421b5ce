// The main menu: a wall of doors. Each door label leads to one of the main screens after a short
// door-opening and zoom animation; a walking figure greets the user at start; a settings panel
// chooses language and animated menu; a help panel greets users arriving from the animated menu.
//
// The animations and their numbers live in MainMenuModel; this widget feeds it clicks and timer
// ticks and shows what it says.
//
// A screen opened by a door may offer an invokable `void EnterFromMainMenu(int door)`: it is called
// just before the screen is shown, so the screen can put itself into the door's mode (the ESO
// screen with or without its questionnaire buttons, FP Básica in its title list, the degrees'
// information panel...).
#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "catalog/lazy_picture.h"
#include "principal/app_context.h"
#include "principal/main_menu_model.h"

class QButtonGroup;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QVariantAnimation;

namespace mainmenu {

// The frames of the walking figure, the opening door and the help girl, and the speech bubble:
// from the program's resources when they are there, otherwise plain frames drawn here.
//
// None of them is on the menu when it is first painted (the figure starts walking on the first
// greeting tick, the door opens on a click, the help girl comes with the animated menu's help), so
// making the art reads only the headers of the resource pictures, for the sizes the menu lays its
// labels out with; each group is decoded and cut into frames the first time it is asked for.
class MenuArt {
 public:
  MenuArt();

  const std::vector<QPixmap>& Walk() const { return Frames(walk_); }  // kWalkFrames
  const std::vector<QPixmap>& Door() const { return Frames(door_); }  // kDoorFrames, the last fully open
  const std::vector<QPixmap>& Girl() const { return Frames(girl_); }  // kHelpFrames
  const QPixmap& Bubble() const { return Frames(bubble_).front(); }

  // The size of one frame, without decoding.
  QSize WalkSize() const { return walk_.frame; }
  QSize GirlSize() const { return girl_.frame; }
  QSize BubbleSize() const { return bubble_.frame; }

  // Whether every picture is in the resources (otherwise the plain frames stand in for the missing).
  bool FromResources() const;
  // Whether a group has been decoded yet (for the tests of what the first paint costs).
  bool AnyDecoded() const;

 private:
  struct Strip {
    const char* resource = nullptr;
    int count = 1;
    QPixmap (*standIn)(int frame) = nullptr;
    bool mirrored = false;  // upside down (the bubble's tail goes to the top left)
    QSize frame;            // of one frame
    bool inResources = false;
    struct Decoded {
      bool done = false;
      std::vector<QPixmap> frames;
    };
    std::shared_ptr<Decoded> decoded = std::make_shared<Decoded>();  // copies of the art share it
  };
  static Strip Open(const char* resource, int count, QPixmap (*standIn)(int), bool mirrored = false);
  static const std::vector<QPixmap>& Frames(const Strip& strip);

  Strip walk_, door_, girl_, bubble_;
};

// The help girl's frames, decoded now (for the screens that show her whenever they are on view).
std::vector<QPixmap> HelpGirlFrames();

// A picture that stands on the wall: its background (the colour of its bottom-left pixel) becomes
// transparent so the wall shows around it.
QPixmap OnWall(const QImage& picture);

// The wall: MenuTile repeated over the whole area.
class MenuWall : public QWidget {
  Q_OBJECT
 public:
  MenuWall(const catalog::LazyPicture& tile, QWidget* parent);
 signals:
  void Hovered();
 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
 private:
  catalog::LazyPicture tile_;  // decoded when the wall is first painted
  QPixmap tiled_;  // made only on a display enlarged by a fractional factor
};

// What the zoom draws over the wall: the stretched tile and the open door.
class ZoomLayer : public QWidget {
  Q_OBJECT
 public:
  // The tile and the open door are decoded when the zoom is first drawn.
  ZoomLayer(const catalog::LazyPicture& tile, const MenuArt& art, QWidget* parent);
  void SetFrame(const std::optional<ZoomFrame>& frame);
 protected:
  void paintEvent(QPaintEvent*) override;
 private:
  catalog::LazyPicture tile_;
  MenuArt art_;
  std::optional<ZoomFrame> frame_;
};

// A label whose text has a one-pixel shadow.
class ShadowLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
  QColor shadow = Qt::white;
 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace mainmenu

// What the main menu asks the user and how it ends the program; tests replace them.
struct MainMenuHooks {
  std::function<bool(const QString&)> ask;  // a yes/no box with an empty title; true on yes
  std::function<void()> quit;
  int transitionMs = 1000;                  // the settings panel's roll
};

class UpdatePanel;

class Tform0 : public QWidget {
  Q_OBJECT
 public:
  using Hooks = MainMenuHooks;

  explicit Tform0(AppContext& ctx, Hooks hooks = {}, QWidget* parent = nullptr);

  const mainmenu::MainMenuModel& model() const { return model_; }
  const mainmenu::MenuArt& art() const { return art_; }
  QLabel* DoorLabel(int door) const;

  // Rechecks which doors lead somewhere (also done whenever the menu is shown).
  void UpdateDoorAvailability();

  // The data update's controls on the settings panel; hidden until the update is offered.
  void SetUpdateOffered(bool offered);
  // Moves the size choice and everything below it up into the animation choice's place when that
  // is not offered.
  void LayOutSettingsPanel(bool animationChoice);

  bool GradoMedioFirstVisit() const { return model_.gradoMedioFirstVisit; }
  void ClearGradoMedioFirstVisit() { model_.gradoMedioFirstVisit = false; }

  // Controls.
  mainmenu::MenuWall* mosaico;
  std::map<int, QLabel*> doorLabels;  // by door number
  QLabel* LabelDejar;
  QLabel* ImageDejar;
  QLabel* LabelConfig;
  mainmenu::ShadowLabel* LabelAno;
  QLabel* anda;
  QLabel* Bocadillo1;
  QLabel* LabelBocadillo1;
  QLabel* labelBocadillo2;
  QLabel* Imagefaraon;
  QLabel* Image2;
  QFrame* PanelAyuda;
  QLabel* chica;
  QLabel* LabelAyu[5];
  QLabel* LabelDatos = nullptr;  // what is real and what is illustrative in the data
  QLabel* LabelDatosMenu = nullptr;  // the same, always on the wall
  QPushButton* BotRetroce;
  QPushButton* BotBuscar = nullptr;  // the search over every study (shown when the program has it)
  mainmenu::ZoomLayer* zoomLayer;

  QWidget* rollClip;  // holds the settings panel; the roll grows it, so the panel shows as it rolls
  QFrame* panelConfigu;
  QFrame* PanelCofiIdioma;
  QLabel* Labelidioma;
  QRadioButton* cas;
  QRadioButton* cat;
  QRadioButton* gal;
  QRadioButton* eus;
  QLabel* LabelIdiomaSel;
  QFrame* PanelCofigu2;
  QLabel* LabelAnimacion;
  QRadioButton* si;
  QRadioButton* no;
  QLabel* LabelSINO;
  QFrame* PanelTamano;  // how large the screens are drawn: automatic or a percentage
  QLabel* LabelTamano;
  QRadioButton* sizeButtons[5];  // in the order of catalog::kSizeChoices
  QPushButton* ButtonGrabar;
  QLabel* LabelReiniciar;
  QLabel* LabelActualizar;
  QPushButton* ButActualizar;
  QLabel* lblSize;
  QProgressBar* ProgressBar1;
  UpdatePanel* updatePanel_ = nullptr;
  QPushButton* ButtonRetroConf;

  QTimer TimerAyuda, TimerPuerta, piloto, TimerZoom, TimerTexto;

 public slots:
  void DoorClick(int door);
  void LabelDejarClick();
  void LabelConfigClick();
  void BotRetroceClick();
  void BotBuscarClick();
  void casClick();
  void siClick();
  void ButtonGrabarClick();
  void ButtonRetroConfClick();
  void pilotoTimer();
  void TimerTextoTimer();
  void TimerPuertaTimer();
  void TimerZoomTimer();
  void TimerAyudaTimer();

 protected:
  void showEvent(QShowEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void closeEvent(QCloseEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* MakeLabel(const char* name, const QRect& geometry);
  void BuildSettingsPanel();
  void BuildHelpPanel();
  void ApplyState();
  void ApplyInk(QLabel* label, mainmenu::Ink ink);
  void ApplyDoorHint(int door);
  void OpenDoorScreen(int door);
  void RollPanel(bool show);
  // The animated menu exists in this run: only then does the menu's button lead back to it instead
  // of ending the program.
  bool AnimatedMenuExists() const;
  void UpdateExitButton();
  // Nothing sits above the open settings panel.
  void KeepSettingsOnTop();
  bool Ask(const QString& text);
  QString Text(int line) const { return ctx_.data.Text(line); }

  AppContext& ctx_;
  Hooks hooks_;
  mainmenu::MainMenuModel model_;
  mainmenu::MenuArt art_;
  QVariantAnimation* roll_ = nullptr;
  QButtonGroup* languageGroup_;
  QButtonGroup* animationGroup_;
  QButtonGroup* sizeGroup_;
  int settingsShift_ = 0;  // 0, or minus the animation choice's height when it is not offered  // ids are the setting's values (0 automatic, else per cent)
  bool certificatesAvailable_ = false;
  bool exitConfirmed_ = false;
};
