#include "home/host/lumen/operator_bar.h"

#include <utility>

#include "home/host/util/text_element.h"
#include "include/home/plugin.h"
#include "platform/base/last_error.h"
#include "platform/base/system_time.h"
#include "platform/clock/wall_time.h"
#include "platform/locale/date_time_format.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/operator_name.h"

namespace home {
namespace {

enum class BarUpdate { kTime, kOperator };

struct BarWatch {
  const char16_t* key;
  const char16_t* value;
  BarUpdate update;
};

constexpr char16_t kDateTimeKey[] = u"System\\State\\DateTime";

constexpr BarWatch kWatches[] = {
    {kDateTimeKey, u"Time", BarUpdate::kTime},
    {kDateTimeKey, u"Timezone bias", BarUpdate::kTime},
    {platform::kPhoneStateKey, platform::kOperatorNameValue, BarUpdate::kOperator},
    {platform::kPhoneStateKey, platform::kPhoneStatusValue, BarUpdate::kOperator},
};
static_assert(std::size(kWatches) == kBarWatchCount);

// What test tools read of the texts.
constexpr std::size_t kQaTextChars = 260;

TextLayout LayoutOf(const LumenText& text) {
  return {text.rect.x, text.rect.y, text.rect.width, text.rect.height, text.opacity, text.flags};
}

platform::HRESULT PublishText(platform::HKEY key, const CElementHolder& holder, std::u16string_view visible_name,
                              std::u16string_view text_name) {
  const bool visible = holder.IsVisible();
  RETURN_IF_FAILED(platform::RegistrySetDWORD(key, {}, visible_name, visible ? 1 : 0));
  if (!visible) {
    return platform::S_OK;
  }
  std::array<char16_t, kQaTextChars> text{};
  RETURN_IF_FAILED(holder.GetText(text));
  return platform::RegistrySetString(key, {}, text_name, text.data());
}

}  // namespace

platform::RefPtr<COperatorBar> COperatorBar::Create() {
  return platform::RefPtr<COperatorBar>::Adopt(new COperatorBar());
}

COperatorBar::~COperatorBar() {
  UnregisterWatches();
}

platform::HRESULT COperatorBar::QueryInterface(const platform::IID& iid, void** object) {
  if (!event_manager_) {
    return RefCountedObject::QueryInterface(iid, object);
  }
  return event_manager_->QueryInterface(iid, object);
}

platform::HRESULT COperatorBar::Initialize(ITimerService* event_manager, const CElementHolder* background,
                                           IHomeFrame* frame) {
  event_manager_ = event_manager;
  frame_ = frame;
  RETURN_IF_FAILED(bar_.Attach(background));
  RETURN_IF_FAILED(left_.Attach(&bar_));
  RETURN_IF_FAILED(right_.Attach(&bar_));
  RETURN_IF_FAILED(RegisterWatches());
  RETURN_IF_FAILED(ReadTime());
  RETURN_IF_FAILED(ReadOperator());
  if (hidden_for_.empty()) {
    hidden_for_.push_back(kClockPluginId);
  }
  return platform::S_OK;
}

platform::HRESULT COperatorBar::RegisterWatches() {
  if (!event_manager_) {
    return platform::E_POINTER;
  }
  RETURN_IF_FAILED(event_manager_->QueryInterface(IRegistryNotifier::kIid, notifier_.PutVoid()));
  for (std::size_t index = 0; index < kBarWatchCount; ++index) {
    // A bar initialised again keeps the watches it has.
    if (cookies_[index] == 0) {
      RETURN_IF_FAILED(notifier_->Register(this, platform::HKEY_LOCAL_MACHINE, kWatches[index].key,
                                           kWatches[index].value, &cookies_[index]));
    }
  }
  return platform::S_OK;
}

void COperatorBar::UnregisterWatches() {
  for (WatchCookie& cookie : cookies_) {
    if (cookie != 0 && notifier_) {
      static_cast<void>(notifier_->Unregister(this, cookie));
    }
    cookie = 0;
  }
}

void COperatorBar::Shutdown() {
  UnregisterWatches();
  // The notifier is the event manager; holding it past here would keep the manager alive.
  notifier_.Reset();
  event_manager_ = nullptr;
}

void COperatorBar::OnRegistryChange(WatchCookie cookie) {
  for (std::size_t index = 0; index < kBarWatchCount; ++index) {
    if (cookie != 0 && cookies_[index] == cookie) {
      static_cast<void>(kWatches[index].update == BarUpdate::kTime ? ReadTime() : ReadOperator());
      return;
    }
  }
}

platform::HRESULT COperatorBar::ReadTime() {
  if (right_hidden_) {
    return platform::S_OK;
  }
  platform::SYSTEMTIME now;
  platform::GetLocalTime(&now);
  std::array<char16_t, kBarTimeChars> text{};
  if (platform::GetTimeFormat(platform::LOCALE_USER_DEFAULT, platform::TIME_NOSECONDS, &now, {}, text) == 0) {
    return platform::HRESULT_FROM_WIN32(platform::GetLastError());
  }
  time_text_ = text;
  return right_.SetText(time_text_.data(), false);
}

platform::HRESULT COperatorBar::ReadOperator() {
  if (left_hidden_) {
    return platform::S_OK;
  }
  std::array<char16_t, kBarOperatorChars> text{};
  const platform::HRESULT hr = platform::SHGetOperatorName(text);
  // A name cut to fit is still shown.
  if (platform::Failed(hr) && hr != platform::STRSAFE_E_INSUFFICIENT_BUFFER) {
    return hr;
  }
  operator_text_ = text;
  return left_.SetText(operator_text_.data(), false);
}

platform::HRESULT COperatorBar::ArrangeText(CElementHolder* holder, const LumenText& text) {
  RETURN_IF_FAILED(SetupTextElement(holder, frame_, text.color, text.font, LayoutOf(text)));
  return holder->SetOpacity(kLumenFullOpacity);
}

platform::HRESULT COperatorBar::Arrange() {
  if (!frame_) {
    return platform::E_POINTER;
  }
  RETURN_IF_FAILED(frame_->GetLayoutSection(LayoutSection::kStatusBar, sizeof(metrics_), &metrics_));
  const LumenRect& rect = metrics_.bar_rect;
  RETURN_IF_FAILED(bar_.SetRect(HolderRect{rect.x, rect.y, rect.width, rect.height}));
  RETURN_IF_FAILED(bar_.SetOpacity(metrics_.bar_opacity));
  RETURN_IF_FAILED(ArrangeText(&left_, metrics_.left_text));
  RETURN_IF_FAILED(ArrangeText(&right_, metrics_.right_text));
  RETURN_IF_FAILED(OnPluginSwitched());
  RETURN_IF_FAILED(left_.SetText(operator_text_.data(), false));
  return right_.SetText(time_text_.data(), false);
}

bool COperatorBar::IsHiddenFor(const platform::CLSID& class_id) const {
  for (const platform::CLSID& hidden : hidden_for_) {
    if (hidden == class_id) {
      return true;
    }
  }
  return false;
}

platform::HRESULT COperatorBar::OnPluginSwitched() {
  if (!frame_) {
    return platform::E_POINTER;
  }
  platform::RefPtr<IPlugin> plugin;
  RETURN_IF_FAILED(frame_->GetPlugin(frame_->GetCurrentPluginIndex(), &plugin));
  if (plugin && IsHiddenFor(plugin->GetClassId())) {
    for (auto [hidden, holder] : {std::pair{&left_hidden_, &left_}, std::pair{&right_hidden_, &right_}}) {
      if (!*hidden) {
        *hidden = true;
        RETURN_IF_FAILED(holder->Hide());
      }
    }
    return platform::S_OK;
  }
  if (left_hidden_) {
    left_hidden_ = false;
    RETURN_IF_FAILED(left_.Show());
    RETURN_IF_FAILED(ReadOperator());
  }
  if (right_hidden_) {
    right_hidden_ = false;
    RETURN_IF_FAILED(right_.Show());
    RETURN_IF_FAILED(ReadTime());
  }
  return platform::S_OK;
}

platform::HRESULT COperatorBar::Refresh() {
  RETURN_IF_FAILED(ReadTime());
  return ReadOperator();
}

platform::HRESULT COperatorBar::PublishQaState(platform::HKEY key) const {
  RETURN_IF_FAILED(platform::RegistrySetDWORD(key, {}, u"Visible", bar_.IsVisible() ? 1 : 0));
  RETURN_IF_FAILED(PublishText(key, left_, u"LeftTextVisible", u"LeftText"));
  return PublishText(key, right_, u"RightTextVisible", u"RightText");
}

}  // namespace home
