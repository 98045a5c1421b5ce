// A screen opened at one entry by another screen returns there on back, once; a door forgets it.
#include <gtest/gtest.h>

#include <QWidget>

#include "principal/navigator.h"
#include "principal/shared_data.h"

TEST(NavigatorReturn, BackGoesToTheScreenThatOpenedItOnce) {
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  Navigator nav{data};
  QWidget menu, catalogue, medio;
  nav.Register(ScreenId::MainMenu, &menu);
  nav.Register(ScreenId::Catalogue, &catalogue);
  nav.Register(ScreenId::GradoMedio, &medio);

  nav.SetReturn(ScreenId::GradoMedio, ScreenId::Catalogue);
  EXPECT_EQ(nav.ReturnOf(ScreenId::GradoMedio), ScreenId::Catalogue);
  nav.Show(ScreenId::GradoMedio, &catalogue);
  nav.Back(&medio);
  EXPECT_TRUE(catalogue.isVisible());
  EXPECT_FALSE(medio.isVisible());
  EXPECT_FALSE(nav.ReturnOf(ScreenId::GradoMedio).has_value());

  // Used up: the next back leads to the menu.
  nav.Show(ScreenId::GradoMedio, &catalogue);
  nav.Back(&medio);
  EXPECT_TRUE(menu.isVisible());

  // A door forgets a return set before.
  nav.SetReturn(ScreenId::GradoMedio, ScreenId::Catalogue);
  nav.EnterAsDoor(ScreenId::GradoMedio, 5, &menu);
  catalogue.hide();
  nav.Back(&medio);
  EXPECT_TRUE(menu.isVisible());
  EXPECT_FALSE(catalogue.isVisible());

  // No Básica screen: nothing to open.
  EXPECT_FALSE(nav.EnterBasicaTitle(2, &menu, ScreenId::Catalogue));
}
