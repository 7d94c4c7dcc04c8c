#pragma once

// The three marker sessions of the performance library (framework/core/host/perf_library.h) and their
// markers, addressed by their place in the session's table. A marker outside its table does nothing; so
// does every marker when the library is unavailable. UI thread only.
//
// The home-screen session lives from the Today item's start to its teardown. The framework session is
// opened by the first canvas and closed by the canvas that opened it; it opens at most once a process.
// The touch session is open while any list or grid view that began it has not ended it. Each close
// closes only a session that is open, and only once.

#include <cstddef>

#include "framework/core/host/perf_library.h"

namespace framework {

enum class HomeScreenMarker {
  kPluginInit,
  kXmlToRegistry,
  kProgrammaticReload,
  kHomeScreenChanged,
  kPageSwitching,
  kPageAnimateOut,
  kPageAnimateIn,
  kPluginSwitching,
  kResourceLoading,
  kRotate,
  kActivate,
  kFirstPluginCreation,  // one marker a plug-in, for the first kPluginCreationMarkers plug-ins
};
constexpr int kPluginCreationMarkers = 16;
constexpr std::size_t kHomeScreenMarkerCount = 27;

// The creation marker of the plug-in at `plugin` in the plug-in list.
constexpr HomeScreenMarker PluginCreationMarker(int plugin) {
  return static_cast<HomeScreenMarker>(static_cast<int>(HomeScreenMarker::kFirstPluginCreation) + plugin);
}

enum class FrameworkMarker {
  kListViewMove,
  kListViewPan,
  kListViewFlick,
  kGridViewMove,
  kGridViewRefresh,
  kGridViewHoldResponse,
  kGridViewDragObjects,
  kGridViewDragPanResponse,
  kFirstRotateOffset,
  kRotate,
};
constexpr std::size_t kFrameworkMarkerCount = 10;

// The rows of the touch table that the framework's own views time.
enum class TouchPerfItem {
  kGridViewLatency = 40,
  kGridViewPaint = 41,
  kListViewLatency = 42,
  kListViewPaint = 43,
};
constexpr std::size_t kTouchPerfItemCount = 52;

// The home-screen session, "QRTG\Zazadezevev".
void OpenHomeScreenPerfSession();
void CloseHomeScreenPerfSession();
void BeginHomeScreenMarker(HomeScreenMarker marker);
void EndHomeScreenMarker(HomeScreenMarker marker);

// The framework session, `name` or "QRTG\PrismPlus" when null or empty.
void OpenFrameworkPerfSession(const char16_t* name);
void CloseFrameworkPerfSession();
void BeginFrameworkMarker(FrameworkMarker marker);
void EndFrameworkMarker(FrameworkMarker marker);

// The touch session, "QRTG\Touch", counted: opened by the first Begin, closed by the End that balances it.
void BeginTouchPerfSession();
void EndTouchPerfSession();
// The row's item handle, or kNoPerfHandle outside the table or while the session is not open.
PerfHandle GetTouchPerfItem(TouchPerfItem item);

}  // namespace framework
