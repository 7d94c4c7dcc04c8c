#include "framework/controls/lists/base_list_view.h"

#include <utility>

#include "framework/controls/lists/list_sequences.h"
#include "framework/core/base/event_args.h"
#include "framework/core/base/hash_string.h"
#include "framework/core/host/canvas.h"
#include "framework/core/host/form.h"

namespace framework {

CBaseListView::CBaseListView() = default;

CBaseListView::~CBaseListView() {
  // Records and pooled controls go once each; the control part then releases the children themselves.
  for (std::unique_ptr<CListViewItem>& item : items_) {
    item->SetControl(nullptr);
  }
  items_.Clear();
  pool_.Clear();
}

bool CBaseListView::IsKindOf(TypeId type) const {
  return type == kTypeId || CControl::IsKindOf(type);
}

platform::HRESULT CBaseListView::BindEvents(const CResourceControl* resource) {
  if (!resource || !resource->IsKindOf(CResourceWithEvents::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  const auto& events = static_cast<const CResourceWithEvents&>(*resource);
  RETURN_IF_FAILED(CControl::BindEvents(resource));
  CInlineString handler;
  RETURN_IF_FAILED(events.GetSK1Handler(&handler));
  RETURN_IF_FAILED(BindEventHandler(handler.View(), &on_sk1_));
  RETURN_IF_FAILED(events.GetSK2Handler(&handler));
  const platform::HRESULT result = BindEventHandler(handler.View(), &on_sk2_);
  for (std::size_t index = 0; index < kSoftKeyMenuItems; ++index) {
    // A menu entry that cannot be read or bound is skipped.
    if (platform::Succeeded(events.GetSK2ItemHandler(index, &handler)) && !handler.View().empty()) {
      BindEventHandler(handler.View(), &menu_items_[index]);
    }
  }
  return result;
}

CListViewItem* CBaseListView::GetItem(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= items_.Size()) {
    return nullptr;
  }
  return items_[static_cast<std::size_t>(index)].get();
}

platform::HRESULT CBaseListView::AddItem(std::int32_t id) {
  std::unique_ptr<CListViewItem> record(new (std::nothrow) CListViewItem(id));
  if (!record) {
    return platform::E_OUTOFMEMORY;
  }
  return AppendRecord(std::move(record));
}

platform::HRESULT CBaseListView::AppendRecord(std::unique_ptr<CListViewItem> record) {
  return items_.PushBack(std::move(record)) ? platform::S_OK : platform::E_FAIL;
}

platform::HRESULT CBaseListView::RemoveItem(int index) {
  CListViewItem* item = GetItem(index);
  if (!item) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(ReleaseItemControl(item));
  items_.Erase(static_cast<std::size_t>(index));
  const int last = static_cast<int>(items_.Size()) - 1;
  return Rebuild(items_.IsEmpty() ? index : std::min(index, last));
}

platform::HRESULT CBaseListView::RefreshItem(int index) {
  CListViewItem* item = GetItem(index);
  if (!item) {
    return platform::E_INVALIDARG;
  }
  if (item->GetControl()) {
    item_realized_.Fire(true, item->GetControl(), item->GetId());
  }
  return platform::S_OK;
}

platform::HRESULT CBaseListView::RemoveAllItems() {
  for (std::unique_ptr<CListViewItem>& item : items_) {
    RETURN_IF_FAILED(ReleaseItemControl(item.get()));
  }
  items_.Clear();
  return platform::S_OK;
}

platform::HRESULT CBaseListView::ReleaseItemControl(CListViewItem* item) {
  if (!item) {
    return platform::E_INVALIDARG;
  }
  CControl* control = item->GetControl();
  if (!control) {
    return platform::S_OK;
  }
  control->StopAllAnimations(StopMode::kComplete, false);
  item_realized_.Fire(false, control, item->GetId());
  // The handler may have released the item's control itself.
  platform::RefPtr<CControl> held(item->GetControl());
  if (!held) {
    return platform::S_OK;
  }
  if (!Pool(held)) {
    return platform::E_OUTOFMEMORY;
  }
  held->SetVisibility(0.0F);
  ResetItemControl(held.Get());
  item->SetControl(nullptr);
  return platform::S_OK;
}

platform::HRESULT CBaseListView::RealizeItem(CListViewItem* item) {
  CInlineString chosen(GetItemTemplateName());
  if (!item) {
    return platform::E_INVALIDARG;
  }
  if (item->GetControl()) {
    item_realized_.Fire(true, item->GetControl(), item->GetId());
    return platform::S_OK;
  }
  const platform::HRESULT query = query_item_template_.Fire(item->GetId(), &chosen);
  if (platform::Failed(query)) {
    return query;
  }
  platform::HRESULT result = platform::S_OK;
  platform::RefPtr<CControl> control = TakePooled(HashString(chosen.View()));
  if (!control) {
    result = CreateItemControl(chosen.View(), &control);
    RETURN_IF_FAILED(result);
  }
  item->SetControl(std::move(control));
  item_realized_.Fire(true, item->GetControl(), item->GetId());
  return result;
}

platform::HRESULT CBaseListView::ShowItem(CListViewItem* item) {
  if (item && !item->GetControl()) {
    RETURN_IF_FAILED(RealizeItem(item));
  }
  return item_shown_.Fire(this, item);
}

platform::HRESULT CBaseListView::CreateItemControl(std::u16string_view template_name,
                                                   platform::RefPtr<CControl>* control) {
  if (!control) {
    return platform::E_INVALIDARG;
  }
  CControl* source = FindTemplate(template_name);
  if (!source) {
    return platform::E_INVALIDARG;
  }
  return CloneItemControl(source, control);
}

platform::HRESULT CBaseListView::CloneItemControl(CControl* source, platform::RefPtr<CControl>* control) {
  platform::RefPtr<CControl> clone;
  const platform::HRESULT result = source->Clone(this, &clone);
  RETURN_IF_FAILED(result);
  if (!clone) {
    return platform::E_FAIL;
  }
  ResetItemControl(clone.Get());
  clone->SetVisibility(0.0F);
  *control = std::move(clone);
  return result;
}

platform::HRESULT CBaseListView::CreateDefaultItemControl(platform::RefPtr<CControl>* control) {
  return CreateItemControl(GetItemTemplateName(), control);
}

void CBaseListView::ResetItemControl(CControl* control) {
  if (!control || !reset_content_ || control->GetNameHash() != HashString(GetItemTemplateName())) {
    return;
  }
  CopyTemplateContent(GetItemTemplate(), control);
}

void CBaseListView::Invalidate() {
  RenderCanvasNow(this);
}

platform::LRESULT CBaseListView::ForwardInput(platform::UINT message, platform::WPARAM wparam,
                                              platform::LPARAM lparam) {
  switch (message) {
    case platform::WM_KEYDOWN:
    case platform::WM_KEYUP:
    case platform::WM_CHAR:
    case platform::WM_COMMAND:
    case platform::WM_HOTKEY:
      return OnMessage(message, wparam, lparam);
    default:
      return 0;
  }
}

void CBaseListView::RaiseAction() {
  OnAction().Fire(this, GetEmptyEventArgs());
  const CListViewItem* item = GetItem(GetFocusIndex());
  if (item && item->GetControl()) {
    item->GetControl()->OnAction().Fire(item->GetControl(), GetEmptyEventArgs());
  }
}

bool CBaseListView::HandleCommand(platform::WORD command) {
  if (command == kSoftKey1Command) {
    RaiseNavigate(NavigateCode::NAV_SOFTKEY1, NavigatePhase::PHASE_BEGIN);
    on_sk1_.Fire(this, GetEmptyEventArgs());
    return true;
  }
  if (command == kSoftKey2Command) {
    RaiseNavigate(NavigateCode::NAV_SOFTKEY2, NavigatePhase::PHASE_BEGIN);
    on_sk2_.Fire(this, GetEmptyEventArgs());
    return true;
  }
  if (command >= kFirstMenuItemCommand && command < kFirstMenuItemCommand + kSoftKeyMenuItems) {
    menu_items_[command - kFirstMenuItemCommand].Fire(this, GetEmptyEventArgs());
    return true;
  }
  return false;
}

void CBaseListView::RaiseNavigate(NavigateCode code, NavigatePhase phase) {
  navigate_.Fire(this, code, phase);
}

bool CBaseListView::RaiseReportedKey(platform::UINT message, platform::WPARAM key, std::span<const ReportedKey> keys) {
  if (message != platform::WM_KEYDOWN && message != platform::WM_KEYUP) {
    return false;
  }
  for (const ReportedKey& reported : keys) {
    if (reported.key == key) {
      RaiseNavigate(reported.code,
                    message == platform::WM_KEYDOWN ? NavigatePhase::PHASE_BEGIN : NavigatePhase::PHASE_END);
      return true;
    }
  }
  return false;
}

void CBaseListView::RaiseMoveEnd(bool program_move) {
  RaiseNavigate(NavigateCode::NAV_SETTLED, NavigatePhase::PHASE_END);
  RaiseNavigate(NavigateCode::NAV_FOCUS, program_move ? NavigatePhase::PHASE_MOVE_ENDED : NavigatePhase::PHASE_END);
}

void CBaseListView::PlayAction(CControlSequence* sequence, CControl* highlight, SizeF size,
                               const AnimationCompletion& done) {
  if (GetItemCount() == 0) {
    return;
  }
  RaiseNavigate(NavigateCode::NAV_ACTION, NavigatePhase::PHASE_BEGIN);
  if (!sequence || !highlight) {
    EndAction(nullptr);
    return;
  }
  // A sequence of fewer than two frames never steps onto its last one: act at once.
  if (!PlayActionSequence(sequence, highlight, size, done)) {
    done.Invoke();
  }
}

void CBaseListView::EndAction(CControlSequence* sequence) {
  if (sequence) {
    sequence->SetVisibility(0.0F);
  }
  RaiseNavigate(NavigateCode::NAV_ACTION, NavigatePhase::PHASE_END);
  RaiseAction();
}

platform::HRESULT CBaseListView::ShowNoItems(bool empty) {
  CControl* no_items = FindDescendant(u"No Items");
  return no_items ? no_items->SetVisibility(empty ? 1.0F : 0.0F) : platform::S_OK;
}

bool CBaseListView::IsItemControl(const CControl* control) const {
  for (const std::unique_ptr<CListViewItem>& item : items_) {
    if (item->GetControl() == control) {
      return true;
    }
  }
  for (const platform::RefPtr<CControl>& pooled : pool_) {
    if (pooled.Get() == control) {
      return true;
    }
  }
  return false;
}

platform::RefPtr<CControl> CBaseListView::TakePooled(std::uint32_t name_hash) {
  for (std::size_t index = 0; index < pool_.Size(); ++index) {
    if (pool_[index]->GetNameHash() == name_hash) {
      platform::RefPtr<CControl> control = std::move(pool_[index]);
      pool_.Erase(index);
      return control;
    }
  }
  return nullptr;
}

platform::RefPtr<CControl> CBaseListView::TakeLastPooled() {
  if (pool_.IsEmpty()) {
    return nullptr;
  }
  platform::RefPtr<CControl> control = std::move(pool_[pool_.Size() - 1]);
  pool_.Erase(pool_.Size() - 1);
  return control;
}

bool CBaseListView::Pool(platform::RefPtr<CControl> control) {
  return pool_.PushBack(std::move(control));
}

CControl* CBaseListView::FindTemplate(std::u16string_view path) const {
  if (path.empty()) {
    return nullptr;
  }
  const std::size_t dot = path.find(u'.');
  const std::u16string_view first = path.substr(0, dot);
  const std::u16string_view rest = dot == std::u16string_view::npos ? std::u16string_view() : path.substr(dot + 1);
  const std::uint32_t hash = HashString(first);
  for (std::uint32_t index = 0; index < GetChildCount(); ++index) {
    CControl* child = GetChildAt(index);
    // Clones keep the template's name: a live or pooled item is never a template.
    if (!child || child->GetNameHash() != hash || IsItemControl(child)) {
      continue;
    }
    CControl* found = rest.empty() ? child : child->FindDescendant(rest);
    if (found) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace framework
