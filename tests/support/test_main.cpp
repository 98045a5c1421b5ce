// Test entry point: a QApplication on the offscreen platform, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
#ifndef CAMINAL_NO_RESOURCES
  Q_INIT_RESOURCE(images);  // the pictures compiled into the program's library
#endif
  return RUN_ALL_TESTS();
}
