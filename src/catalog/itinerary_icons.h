// The picture of each itinerary group in the 30 x 30 icon list of the main menu. The ESO and the
// advice questionnaires both draw it beside a group's name, so it lives here, once.
#pragma once

namespace catalog {

// Icon-list index of itinerary group g (1..13, the lines of `itinerar`); -1 for any other number.
// Every group has a picture of its own subject: none is shared with another group, and a group
// shares a picture with a professional family only where both are about the same thing.
int ItineraryGroupIcon(int group);

}  // namespace catalog
