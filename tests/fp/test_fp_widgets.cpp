// The shared FP widgets clicked for real: the centre grid's rows, titles, top row and double-click,
// and the community choice panel of a long sheet (a community picked twice is listed once, a click
// takes one off, accepting hands the picks over in order).
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "widgets/centre_grid.h"
#include "widgets/community_choice_panel.h"

namespace {

TEST(CentreGridWidget, RowsTitlesTopRowAndDoubleClick) {
  CentreGrid grid;
  grid.resize(500, 120);
  std::vector<catalog::CentreRow> rows;
  for (int i = 0; i < 30; ++i) {
    rows.push_back({"-IES " + std::to_string(i), "P\xfa" "blico", 0});
    rows.push_back({"Cocina", "", 100 + i});
  }
  grid.SetRows(rows, 40, 44);
  grid.show();
  QApplication::processEvents();
  EXPECT_EQ(grid.rowCount(), 60);
  EXPECT_EQ(grid.TopRow(), 40);
  EXPECT_EQ(grid.CellText(0, 1), QStringLiteral("P\u00fablico"));
  EXPECT_EQ(grid.RowTitle(41), 120);
  EXPECT_EQ(grid.RowTitle(40), 0);
  EXPECT_EQ(grid.RowTitle(99), 0);
  EXPECT_TRUE(grid.selectedItems().isEmpty());
  EXPECT_EQ(grid.columnWidth(0), 400);
  EXPECT_EQ(grid.columnWidth(1), 90);

  QSignalSpy spy(&grid, &CentreGrid::RowDoubleClicked);
  const QRect cell = grid.visualRect(grid.model()->index(41, 0));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
  ASSERT_EQ(spy.size(), 1);
  EXPECT_EQ(spy[0][0].toInt(), 41);

  grid.SetMessage(QStringLiteral("Ning\u00fan centro"));
  EXPECT_EQ(grid.rowCount(), 1);
  EXPECT_EQ(grid.RowTitle(0), 0);
  grid.ClearRows();
  EXPECT_EQ(grid.rowCount(), 0);
}

// The note that the centres are illustrative stays under the rows, never over the last one, and
// survives new rows and scrolling.
TEST(CentreGridWidget, NoteStaysUnderTheRows) {
  CentreGrid grid;
  grid.resize(500, 120);
  grid.SetNote(QStringLiteral("Centros ilustrativos"));
  std::vector<catalog::CentreRow> rows;
  for (int i = 0; i < 30; ++i) rows.push_back({"-IES " + std::to_string(i), "", 0});
  grid.SetRows(rows);
  grid.show();
  QApplication::processEvents();
  grid.scrollToBottom();
  QApplication::processEvents();
  auto* note = grid.findChild<QLabel*>(QStringLiteral("notaCentros"));
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(grid.Note(), QStringLiteral("Centros ilustrativos"));
  // The rows scroll in the viewport, which ends where the note begins: no row can hide under it.
  EXPECT_LT(grid.viewport()->geometry().bottom(), note->geometry().top());
  EXPECT_LE(note->geometry().bottom(), grid.contentsRect().bottom());
  EXPECT_GT(note->height(), 0);
  grid.SetNote({});
  EXPECT_EQ(grid.findChild<QLabel*>(QStringLiteral("notaCentros")), nullptr);
}

TEST(CommunityChoiceWidget, PicksOnceRemovesOnClickAndAcceptsInOrder) {
  CommunityChoicePanel panel;
  panel.SetCaptions(QStringLiteral("Elige"), QStringLiteral("y acepta"), QStringLiteral("Aceptar"));
  panel.Begin();
  EXPECT_TRUE(panel.Choosing());
  EXPECT_TRUE(panel.Pick(9, QStringLiteral("Catalu\u00f1a")));
  EXPECT_FALSE(panel.Pick(9, QStringLiteral("Catalu\u00f1a")));
  EXPECT_TRUE(panel.Pick(1, QStringLiteral("Andaluc\u00eda")));
  EXPECT_TRUE(panel.Pick(13, QStringLiteral("Madrid")));
  EXPECT_EQ(panel.ListImp->count(), 3);
  panel.show();
  QApplication::processEvents();
  const QRect second = panel.ListImp->visualItemRect(panel.ListImp->item(1));
  QTest::mouseClick(panel.ListImp->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(panel.ListImp->count(), 2);
  EXPECT_EQ(panel.Picked(), (std::vector<int>{9, 13}));

  QSignalSpy spy(&panel, &CommunityChoicePanel::Accepted);
  QTest::mouseClick(panel.BotAceptar, Qt::LeftButton);
  ASSERT_EQ(spy.size(), 1);
  EXPECT_EQ(spy[0][0].value<std::vector<int>>(), (std::vector<int>{9, 13}));
  EXPECT_FALSE(panel.Choosing());
  EXPECT_FALSE(panel.isVisible());
  EXPECT_EQ(panel.ListImp->count(), 0);
}

}  // namespace
