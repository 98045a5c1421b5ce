#include "catalog/itinerary_icons.h"

#include "catalog/questionnaire_scoring.h"

namespace catalog {

int ItineraryGroupIcon(int group) {
  // 1 life sciences: sprout; 2 engineering: set square and gear; 3 mathematics and physics: pi and
  // atom; 4 health: heart; 5 economics: bar chart; 6 law: scales; 7 communication: megaphone;
  // 8 languages: book; 9 humanities: column; 10 education and social work: people; 11 fine arts:
  // pen nib; 12 music and performing arts: notes; 13 crafts: paintbrush and mallet.
  static constexpr int kIcons[kRankedGroups + 1] = {-1, 1, 30, 6, 13, 25, 29, 17, 23, 24, 14, 27, 26, 22};
  return group >= 1 && group <= kRankedGroups ? kIcons[group] : -1;
}

}  // namespace catalog
