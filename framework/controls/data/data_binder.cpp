/*
 * Mirrors a data set into a list view and translates between list indices and rows of the set.
 * Binding hooks the list's events, collects the template children as sections and then adds the
 * items; when a later step fails, the handlers and sections are taken back. Filling records an
 * index range for each section, and row refreshes and focus marking rely on these ranges, so they
 * have to be rewritten whenever the items are. Change notifications either refresh a single item
 * or run the fill again.
 */
#include "framework/controls/data/data_binder.h"

#include "framework/controls/data/data_properties.h"
#include "framework/core/base/hash_string.h"

namespace framework {
namespace {

constexpr std::u16string_view kSectionMarker = u"Item";
// The "no items" children are shown by the list itself, never as a section.
constexpr std::u16string_view kNoItemsName = u"No Items";
constexpr std::u16string_view kNoItemsShortName = u"NoItems";
// Compared with GetNameHash(), so both sides must come from the same hash function.
constexpr std::uint32_t kNoItemsHash = HashString(kNoItemsName);
constexpr std::uint32_t kNoItemsShortHash = HashString(kNoItemsShortName);

// Both excluded names contain the marker themselves, so the substring search alone would let them
// through. The search is case sensitive: "RowItem" passes, "Rowitem" does not.
bool IsSectionName(const CControl& child) {
  const std::uint32_t hash = child.GetNameHash();
  return hash != kNoItemsHash && hash != kNoItemsShortHash &&
         std::u16string_view(child.GetName()).find(kSectionMarker) != std::u16string_view::npos;
}

// Equality is judged by hash alone; the stored names are not compared.
bool HasSection(const CVector<BinderSection>& sections, std::uint32_t hash) {
  for (const BinderSection& section : sections) {
    if (section.name_hash == hash) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Holding the reference for the binder's whole life keeps the shared empty item from being
// destroyed and made anew between binds.
CDataBinder::CDataBinder() : empty_item_(GetEmptyDataItem()) {}

// Has to happen here and not in the base destructor: Detach reaches the virtual Unbind, which is
// pure in CBinder and can only run while the CDataBinder part still exists.
CDataBinder::~CDataBinder() {
  DetachWithoutTarget();
}

CBaseListView* CDataBinder::TargetList() const {
  CControl* target = GetTarget();
  return target && target->IsKindOf(CBaseListView::kTypeId) ? static_cast<CBaseListView*>(target) : nullptr;
}

platform::HRESULT CDataBinder::Bind() {
  CBaseListView* list = TargetList();
  if (!list) {
    return platform::E_INVALIDARG;
  }
  // Subscribed before filling, so the handlers are already in place for items the list realises
  // during Populate.
  SubscribeListEvents(list);
  if (const platform::HRESULT result = BuildSections(list); platform::Failed(result)) {
    return UndoBind(list, result);
  }
  if (const platform::HRESULT result = Populate(list); platform::Failed(result)) {
    return UndoBind(list, result);
  }
  const platform::HRESULT result = MarkDataSet(list, GetDataSet());
  return platform::Failed(result) ? UndoBind(list, result) : result;
}

platform::HRESULT CDataBinder::UndoBind(CBaseListView* list, platform::HRESULT failure) {
  // The binder stays detached, so Unbind would never run: the list must not keep calling it, and a later
  // Bind must not find these sections.
  UnsubscribeListEvents(list);
  ClearSections();
  return failure;
}

// The sections go first, so a handler that runs while the items are being removed finds no range
// and applies no row. With the target already forgotten, as on destruction, clearing them is all
// that happens.
platform::HRESULT CDataBinder::Unbind() {
  ClearSections();
  CControl* target = GetTarget();
  if (!target) {
    return platform::S_FALSE;
  }
  CBaseListView* list = TargetList();
  if (!list) {
    return platform::E_INVALIDARG;
  }
  // The binder is detached whatever happens here, so its handlers go even when the items stay.
  const platform::HRESULT removed = list->RemoveAllItems();
  UnsubscribeListEvents(list);
  RETURN_IF_FAILED(removed);
  RETURN_IF_FAILED(list->Reload());
  return list->RemoveAttachedObject(&kBoundDataSetProperty);
}

// Sections end up in reverse child order, and that order decides where their items stand. With the
// children "HeadItem", "RowItem", the section of "RowItem" comes first and its rows open the list.
platform::HRESULT CDataBinder::BuildSections(CBaseListView* list) {
  const std::uint32_t item_template = HashString(list->GetItemTemplateName());
  // From the last child to the first: new children go in front, so templates are met before the item
  // controls cloned from them, which keep their names and are skipped as sections already taken.
  for (std::uint32_t index = list->GetChildCount(); index > 0; --index) {
    // The unsigned index runs from the count down to 1 and is lowered only here, so the loop ends
    // at 0 without wrapping; three children are visited as 2, 1, 0.
    const CControl* child = list->GetChildAt(index - 1);
    if (!child || !IsSectionName(*child) || HasSection(sections_, child->GetNameHash())) {
      continue;
    }
    BinderSection section;
    if (!section.name.Assign(child->GetName())) {
      return platform::E_OUTOFMEMORY;
    }
    section.name_hash = child->GetNameHash();
    // RefreshRow later recognises the bound section by comparing this pointer with GetDataSet(),
    // so the item template must share the set itself and not a copy.
    section.data_set = child->GetNameHash() == item_template ? platform::RefPtr<CDataSet>(GetDataSet())
                                                             : platform::RefPtr<CDataSet>(empty_item_.Get());
    if (!sections_.PushBack(std::move(section))) {
      return platform::E_OUTOFMEMORY;
    }
  }
  return platform::S_OK;
}

platform::HRESULT CDataBinder::FillList(CBaseListView* list) {
  // Emptied ranges match no index, so neither an empty set nor a failure further down leaves
  // ranges of the previous fill behind.
  for (BinderSection& section : sections_) {
    section.first = 0;
    section.end = 0;
  }
  // Decided by the bound set alone: without this return, each template showing the empty item
  // would still add its one row.
  if (GetDataSet()->GetCount() <= 0) {
    return platform::S_OK;
  }
  int position = 0;
  // With three bound rows followed by one template on the empty item, the ranges become [0, 3) and
  // [3, 4) and the ids run from 0 to 3.
  for (BinderSection& section : sections_) {
    section.first = position;
    const int rows = section.data_set->GetCount();
    for (int row = 0; row < rows; ++row) {
      std::int32_t id = 0;
      RETURN_IF_FAILED(GetItemId(section, row, position + row, &id));
      RETURN_IF_FAILED(list->AddItem(id));
    }
    position += rows;
    // Set only after all rows were added. If an AddItem fails before that, end is still 0 and the
    // range stays empty.
    section.end = position;
  }
  return platform::S_OK;
}

// The position serves as id because OnItemRealized and OnQueryItemTemplate hand the id to
// FindSectionByIndex. A subclass that gives out other ids must override those two as well.
platform::HRESULT CDataBinder::GetItemId(const BinderSection& /*section*/, int /*row*/, int position,
                                         std::int32_t* id) {
  *id = position;
  return platform::S_OK;
}

platform::HRESULT CDataBinder::Populate(CBaseListView* list) {
  return Repopulate(list, -1);
}

platform::HRESULT CDataBinder::Repopulate(CBaseListView* list, int focus_index) {
  // Count and view state are taken before RemoveAllItems, while the old items are still there to
  // be counted and remembered.
  const std::size_t count_before = list->GetItemCount();
  list->SaveViewState();
  RETURN_IF_FAILED(list->RemoveAllItems());
  RETURN_IF_FAILED(FillList(list));
  if (list->GetItemCount() == count_before && !list->GetResetViewOnRepopulate()) {
    list->RestoreViewState();
  }
  // Index 0 is a valid focus, so only negative values choose Reload.
  return focus_index < 0 ? list->Reload() : list->Rebuild(focus_index);
}

platform::HRESULT CDataBinder::OnDataChanged(CDataSet* /*sender*/, CDataChangedEventArgs* args) {
  CBaseListView* list = TargetList();
  if (!args || !list) {
    return platform::E_INVALIDARG;
  }
  list->StopAllAnimations(StopMode::kComplete, true);
  switch (args->GetKind()) {
    case DataChangeKind::kItemChanged:
      return RefreshRow(list, args->GetItemIndex());
    case DataChangeKind::kReset:
      RETURN_IF_FAILED(Repopulate(list, -1));
      return GetDataSet()->GetCount() != 0 ? MarkFocusedItemByPosition(list) : platform::S_OK;
    default:
      // The enum has a fixed underlying type, so values without an enumerator are valid and arrive
      // here. Populate is virtual, which lets a subclass choose how the list is rebuilt.
      return Populate(list);
  }
}

// Works on the range recorded by the last fill. If the bound section covers [1, 6), row 2
// refreshes item 3, while row 5 is refused because the section has only five items. S_FALSE means
// that no section shows the bound set.
platform::HRESULT CDataBinder::RefreshRow(CBaseListView* list, int row) {
  for (const BinderSection& section : sections_) {
    if (section.data_set.Get() != GetDataSet()) {
      continue;
    }
    // A row past the section would name an item of the next one.
    if (row < 0 || row >= section.end - section.first) {
      return platform::E_INVALIDARG;
    }
    return list->RefreshItem(section.first + row);
  }
  return platform::S_FALSE;
}

// Ranges are half open, so an empty section never matches, nor does a focus of -1. The pointer
// leads into sections_ and is valid only until the sections are cleared or rebuilt.
BinderSection* CDataBinder::FindSectionByIndex(int index) {
  for (BinderSection& section : sections_) {
    if (section.first <= index && index < section.end) {
      return &section;
    }
  }
  return nullptr;
}

platform::HRESULT CDataBinder::MarkIndex(CControl* control, int index) {
  return control->SetAttachedObject(&kDataIndexProperty, AttachedValue{AttachedValue::Kind::kInteger, nullptr, index});
}

// The attached value carries a counted reference, so the mark itself keeps the data set alive
// while it is stored.
platform::HRESULT CDataBinder::MarkDataSet(CControl* control, CDataSet* data_set) {
  return control->SetAttachedObject(
      &kBoundDataSetProperty, AttachedValue{AttachedValue::Kind::kObject, platform::RefPtr<CComponent>(data_set), 0});
}

}  // namespace framework
