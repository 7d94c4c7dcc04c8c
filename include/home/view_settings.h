#pragma once

// The settings a plug-in owns and hands to its views by pointer; the views and page views read them
// whenever they draw, so a change takes effect at the next drawing.

#include <cstdint>

#include "include/home/plugin_codes.h"

namespace home {

struct PluginViewSettings {
  ViewTransition show_transition = ViewTransition::kShow;
  // Only the photo views fill it.
  ViewTransition alt_show_transition{};
  ViewTransition previous_transition{};
  ViewTransition next_transition{};
  // Read on activation, from the expanded block only.
  std::uint32_t reset_to_first_page = 1;
  std::uint32_t reset_to_first_new_page = 0;
  std::uint32_t hide_page_counter = 0;
  std::uint32_t show_page_indicators = 0;
  // Always 0; would allow the more-pages indicator.
  std::uint32_t reserved = 0;
};

// The defaults of a plug-in's two blocks; the expanded one's page counter follows the plug-in's key.
constexpr PluginViewSettings ExpandedViewDefaults(std::uint32_t hide_page_counter) {
  return PluginViewSettings{.show_transition = ViewTransition::kShow,
                            .previous_transition = ViewTransition::kPrevious,
                            .next_transition = ViewTransition::kNext,
                            .reset_to_first_page = 1,
                            .hide_page_counter = hide_page_counter,
                            .show_page_indicators = 1};
}

constexpr PluginViewSettings CondensedViewDefaults() {
  return PluginViewSettings{.show_transition = ViewTransition::kShow, .reset_to_first_page = 1, .hide_page_counter = 1};
}

}  // namespace home
