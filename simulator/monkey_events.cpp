/*
 * Makes up the monkey's events as lines of the script language, drawing its choices from one
 * seeded engine. Opening comes first, since it sets up the account that later mail lines name.
 * Next then picks a weighted action and hands it to a helper, which returns one or more lines to
 * be played in order. What the phone is doing comes in through the world argument, while the
 * unread subjects, the track count and the lock state are remembered here from the lines already
 * returned, so those lines must really be played.
 */
#include "simulator/monkey_events.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <utility>

#include "simulator/script_runner.h"

namespace simulator {
namespace {

enum class Action {
  kTouch,
  kKey,
  kHeldKey,
  kWait,
  kRotate,
  kLock,
  kPower,
  kMessage,
  kRead,
  kMissedCall,
  kVoicemail,
  kAppointment,
  kPicture,
  kPlayer,
  kStopOrStart,
  kTimeJump,
};

struct Weighted {
  Action action;
  std::uint32_t weight;
};

// How often each kind of event comes, in parts of the sum: mostly the finger and the keys, as a person
// uses a phone, with the world's events in between.
constexpr std::array kActions{
    Weighted{Action::kTouch, 380},     Weighted{Action::kKey, 300},     Weighted{Action::kHeldKey, 20},
    Weighted{Action::kWait, 60},       Weighted{Action::kRotate, 15},   Weighted{Action::kLock, 12},
    Weighted{Action::kPower, 15},      Weighted{Action::kMessage, 48},  Weighted{Action::kRead, 25},
    Weighted{Action::kMissedCall, 12}, Weighted{Action::kVoicemail, 8}, Weighted{Action::kAppointment, 10},
    Weighted{Action::kPicture, 16},    Weighted{Action::kPlayer, 14},   Weighted{Action::kStopOrStart, 15},
    Weighted{Action::kTimeJump, 5},
};

// Summed from the table, so that a changed weight needs no second edit. The weights now add up to
// 955, and Next draws from 0 to 954.
constexpr std::uint32_t TotalWeight() {
  std::uint32_t total = 0;
  for (const Weighted& entry : kActions) {
    total += entry.weight;
  }
  return total;
}

// The arrows come up most, as they do under a thumb.
constexpr std::array<const char*, 16> kKeys{"up",    "down",  "left",  "right", "up",   "down", "left", "right",
                                            "enter", "enter", "soft1", "soft2", "talk", "end",  "home", "5"};
// Names and numbers are stored as script words, with quotes where they hold a space or are empty.
// The first two names are not empty, which Player relies on.
constexpr std::array<const char*, 4> kPeople{"\"Ann Lee\"", "Office", "\"\"", "\"Sam Ortiz\""};
constexpr std::array<const char*, 4> kNumbers{"5550101", "5550199", "\"\"", "+15550123"};
constexpr std::array<const char*, 4> kBusyStates{"free", "tentative", "busy", "away"};
constexpr char kMailAccount[] = "Monkey";
constexpr char kPictureFolder[] = "\\My Documents\\My Pictures\\";
// The pictures and tracks stay few, so that a long run keeps a phone of the same size.
constexpr std::uint32_t kPictureNames = 8;
constexpr std::uint32_t kMostTracks = 12;
// Message stops adding at this count and reads the oldest instead.
constexpr std::size_t kMostUnread = 16;

constexpr std::uint32_t kShortestWait = 20;
constexpr std::uint32_t kLongestWait = 3000;
constexpr std::uint32_t kShortestHeld = 600;
constexpr std::uint32_t kLongestHeld = 1600;
constexpr std::uint32_t kShortestDrag = 60;
constexpr std::uint32_t kLongestDrag = 900;
constexpr std::uint32_t kLongestFlick = 120;
constexpr std::uint32_t kLongestJumpMinutes = 36 * 60;
constexpr std::uint32_t kLongestAppointmentMinutes = 180;
constexpr std::uint32_t kAppointmentSpanMinutes = 3 * 24 * 60;
constexpr std::uint32_t kLongestTrackSeconds = 400;

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::chrono::sys_time<std::chrono::minutes> MinutesOf(const platform::SYSTEMTIME& time) {
  using namespace std::chrono;
  const sys_days date{year{time.wYear} / month{time.wMonth} / day{time.wDay}};
  // Seconds are dropped, so times built from this fall on whole minutes.
  return date + hours{time.wHour} + minutes{time.wMinute};
}

// YYYY-MM-DDTHH:MM, or the date alone.
std::string TimeText(std::chrono::sys_time<std::chrono::minutes> at, bool date_only) {
  using namespace std::chrono;
  // Rounds down to midnight, which leaves the time of day as a remainder that is not negative,
  // even for dates before the epoch.
  const sys_days day = floor<days>(at);
  const year_month_day date{day};
  const hh_mm_ss clock{at - day};
  std::array<char, 20> text{};
  if (date_only) {
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  } else {
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02uT%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()));
  }
  return text.data();
}

}  // namespace

MonkeyEvents::MonkeyEvents(std::uint64_t seed, std::vector<std::filesystem::path> pictures, bool player)
    : random_(seed), seed_(seed), pictures_(std::move(pictures)), player_(player) {}

// Gives 0 to bound - 1. The bound must not be zero, so callers check that a list has entries
// before drawing an index from its size.
std::uint32_t MonkeyEvents::Below(std::uint32_t bound) {
  // The engine's numbers are the same everywhere; the standard distributions are not.
  return static_cast<std::uint32_t>(random_() % bound);
}

std::vector<std::string> MonkeyEvents::Opening() const {
  return {std::string("account ") + kMailAccount};
}

std::vector<std::string> MonkeyEvents::Next(const MonkeyWorld& world) {
  // With the home screen stopped, one event in four starts it straight away, so that it does not
  // stay down for long. While it runs, the test ends early and draws no number.
  if (!world.home_running && Below(4) == 0) {
    return {"start"};
  }
  std::uint32_t pick = Below(TotalWeight());
  Action action = kActions.back().action;
  // Walks the table, taking off each weight passed. A pick of 690 loses 380 for the touch and 300
  // for the key, and the 10 left is under 20, so it is a held key.
  for (const Weighted& entry : kActions) {
    if (pick < entry.weight) {
      action = entry.action;
      break;
    }
    pick -= entry.weight;
  }
  switch (action) {
    case Action::kTouch:
      return Touch(world);
    case Action::kKey:
      return {"key " + Key()};
    case Action::kHeldKey: {
      // Drawn once, so that the key released is the key pressed.
      const std::string key = Key();
      return {"key-down " + key, "wait " + std::to_string(Between(kShortestHeld, kLongestHeld)), "key-up " + key};
    }
    case Action::kWait:
      return {"wait " + std::to_string(Between(kShortestWait, kLongestWait))};
    case Action::kRotate:
      return {"rotate"};
    case Action::kLock:
      locked_ = !locked_;
      return {locked_ ? "lock" : "unlock"};
    case Action::kPower: {
      constexpr std::array<const char*, 3> kStates{"on", "idle", "off"};
      return {std::string("power ") + kStates[Below(kStates.size())]};
    }
    case Action::kMessage:
      return Message();
    case Action::kRead: {
      if (unread_.empty()) {
        // Nothing is left to read, so a message arrives instead; with an empty list Message cannot
        // itself turn into a read.
        return Message();
      }
      const std::size_t at = Below(static_cast<std::uint32_t>(unread_.size()));
      std::string subject = std::move(unread_[at]);
      // The subject leaves the list as its read line is made, so no later line reads the same
      // message.
      unread_.erase(unread_.begin() + static_cast<std::ptrdiff_t>(at));
      return {"read " + Quoted(subject)};
    }
    case Action::kMissedCall: {
      // A withheld number comes with a name, and a withheld name with a number: the call log refuses a call
      // from nobody at all.
      const std::string person = kPeople[Below(kPeople.size())];
      const std::string number = person == "\"\"" ? kNumbers[0] : kNumbers[Below(kNumbers.size())];
      return {"missed-call " + person + " " + number + (Below(2) == 0 ? " Work" : "")};
    }
    case Action::kVoicemail:
      // The count runs from -1 to 3. The cast comes before the subtraction, as an unsigned 0 less
      // 1 would wrap.
      return {"voicemail " + std::to_string(static_cast<int>(Below(5)) - 1)};
    case Action::kAppointment:
      return Appointment(world);
    case Action::kPicture:
      return Picture();
    case Action::kPlayer:
      return Player(world);
    case Action::kStopOrStart:
      return {world.home_running ? "stop" : "start"};
    case Action::kTimeJump:
      return {"time " + TimeText(MinutesOf(world.now) + std::chrono::minutes(Between(1, kLongestJumpMinutes)), false)};
  }
  return {"wait " + std::to_string(kShortestWait)};
}

std::string MonkeyEvents::Point(const ScreenMode& mode) {
  // Most touches land between the bars; some on the bars themselves.
  const platform::RECT area = Below(5) == 0 ? platform::RECT{0, 0, mode.width, mode.height} : WorkArea(mode);
  // The offset stays below the width, so the right edge is left out: an area from 0 to 240 gives 0
  // to 239. The same holds for the bottom.
  const auto x = area.left + static_cast<platform::LONG>(Below(static_cast<std::uint32_t>(area.right - area.left)));
  const auto y = area.top + static_cast<platform::LONG>(Below(static_cast<std::uint32_t>(area.bottom - area.top)));
  return std::to_string(x) + " " + std::to_string(y);
}

std::string MonkeyEvents::Key() {
  return kKeys[Below(kKeys.size())];
}

std::string MonkeyEvents::Subject(const char* kind) {
  // The counter is shared by all kinds and never goes back, so a read line names one message of
  // this run. With seed 7 the first subjects could be "Text 7-1" and "Mail 7-2".
  return std::string(kind) + " " + std::to_string(seed_) + "-" + std::to_string(++made_);
}

std::vector<std::string> MonkeyEvents::Touch(const MonkeyWorld& world) {
  const std::string from = Point(world.mode);
  // Of eight draws, one is a double tap, one a hold, two are slower drags, one is a quick drag and
  // three are taps.
  switch (Below(8)) {
    case 0:
      return {"double-tap " + from};
    case 1:
      return {"hold " + from};
    case 2:
    case 3:
      return {"drag " + from + " " + Point(world.mode) + " " + std::to_string(Between(kShortestDrag, kLongestDrag))};
    case 4:
      return {"drag " + from + " " + Point(world.mode) + " " + std::to_string(Between(kDragStep, kLongestFlick))};
    default:
      return {"tap " + from};
  }
}

std::vector<std::string> MonkeyEvents::Message() {
  // A full list turns this event into a read of the oldest message, which sits at the front
  // because new ones are added at the back.
  if (unread_.size() >= kMostUnread) {
    std::string subject = std::move(unread_.front());
    unread_.erase(unread_.begin());
    return {"read " + Quoted(subject)};
  }
  const std::string person = kPeople[Below(kPeople.size())];
  const std::string number = kNumbers[Below(kNumbers.size())];
  switch (Below(3)) {
    case 0:
      unread_.push_back(Subject("Text"));
      return {"text " + person + " " + number + " " + Quoted(unread_.back())};
    case 1:
      unread_.push_back(Subject("Picture"));
      return {"mms " + person + " " + number + " " + Quoted(unread_.back())};
    default:
      unread_.push_back(Subject("Mail"));
      return {std::string("mail ") + kMailAccount + " " + person + " sam@northwind.example " + Quoted(unread_.back())};
  }
}

std::vector<std::string> MonkeyEvents::Appointment(const MonkeyWorld& world) {
  // The start falls between a day before now and almost two days after: the draw is 0 to 4319
  // minutes, less 1440. So some appointments are already over or under way.
  const auto start = MinutesOf(world.now) + std::chrono::minutes(Below(kAppointmentSpanMinutes)) -
                     std::chrono::minutes(kAppointmentSpanMinutes / 3);
  const auto end = start + std::chrono::minutes(Between(1, kLongestAppointmentMinutes));
  const bool all_day = Below(5) == 0;
  std::string line = "appointment " + Quoted(Subject("Meeting")) + " " + TimeText(start, all_day) + " " +
                     TimeText(end, all_day) + " \"Room " + std::to_string(Below(9)) + "\" " +
                     kBusyStates[Below(kBusyStates.size())];
  // 0 repeats daily, 1 weekly, and 2 to 5 not at all.
  if (const std::uint32_t repeat = Below(6); repeat < 2) {
    line += repeat == 0 ? " daily" : " weekly";
  }
  return {line};
}

std::vector<std::string> MonkeyEvents::Picture() {
  const std::string device =
      Quoted(std::string(kPictureFolder) + "Monkey " + std::to_string(Below(kPictureNames)) + ".png");
  // Without host pictures there is nothing to put, so the event is always a remove. Otherwise one
  // in four is. Both draw from the same eight names, so a put may reuse one.
  if (pictures_.empty() || Below(4) == 0) {
    return {"remove " + device};
  }
  return {"put " + Quoted(pictures_[Below(static_cast<std::uint32_t>(pictures_.size()))].string()) + " " + device};
}

std::vector<std::string> MonkeyEvents::Player(const MonkeyWorld& world) {
  // Without a player, each such event adds a track until there are twelve; with one, a third of
  // them do. The count rises first, so titles run from "Song 1" to "Song 12".
  if (tracks_ < kMostTracks && (!player_ || Below(3) == 0)) {
    ++tracks_;
    return {"track \"Song " + std::to_string(tracks_) + "\" " + kPeople[Below(2)] + " " +
            std::to_string(Between(1, kLongestTrackSeconds))};
  }
  if (!player_) {
    // No player and no room for a track: a short wait keeps the event from being empty.
    return {"wait " + std::to_string(kShortestWait)};
  }
  if (!world.player_running) {
    return {"player start"};
  }
  constexpr std::array<const char*, 8> kControls{"play", "play", "pause", "next", "next", "error", "quit", "kill"};
  const char* control = kControls[Below(kControls.size())];
  // Compares the text, not the pointers. Until a track has been added, only quit and kill pass
  // unchanged; the other controls become a pause.
  if (tracks_ == 0 && std::string_view(control) != "quit" && std::string_view(control) != "kill") {
    return {"player pause"};
  }
  return {std::string("player ") + control};
}

}  // namespace simulator
