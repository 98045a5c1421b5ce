// Pictograms: the 30x30 icon list, the 40x40 branch icons, the 16x16 list icons of the degree
// screen and the small picture buttons of the LOMCE diagram.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace art {

struct IconSet {
  QString meaningHeading;          // what the index stands for, for the documentation
  std::vector<QString> meanings;   // index -> meaning
  std::vector<QImage> frames;      // index -> picture
};

IconSet MainIcons(int size = 30);    // ImageListIconos, 30x30, indexes 0-44
IconSet BranchIcons(int size = 40);  // ImageListRamas, 40x40, indexes 0-6
IconSet DegreeListIcons();  // degree screen ImageList1, 16x16, indexes 0-5
IconSet LomceButtons(int size = 28);  // LOMCE diagram buttons, 28x28

// Stand-alone LOMCE and assistant pictures.
QImage LomceArrow(bool right);   // previous / next step buttons, 40x32
QImage BackGlyph();              // back button picture, 24x24
QImage WallStrip();              // end-of-stage wall, 400x20 (shown stretched)
QImage AssistantArrow();         // blinking arrow of the assistant, 64x40

}  // namespace art
