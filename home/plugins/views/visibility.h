#pragma once

// The two visibilities that the views give elements.

namespace home {

constexpr float kShown = 1.0F;
constexpr float kHidden = 0.0F;

}  // namespace home
