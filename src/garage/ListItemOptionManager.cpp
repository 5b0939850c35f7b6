/*
 * Fills a scrolling list with one entry per catalogue record and keeps the marks on the entries in
 * step with the player's data. The first Initialized loads and sorts the records, reads the id in
 * use and builds the entries; later calls only set the existing ones up again. itemOptions and
 * allItemStats run in parallel, so one index names both an entry and its record. A tap goes
 * through OnClickItem, which moves the selection and then tells the listeners. RemoveAllItems
 * empties the list so that it can be built anew.
 */
#include "garage/ListItemOptionManager.h"

#include "catalogue/MotorStats.h"
#include "catalogue/ResourcesWrapper.h"
#include "common/GameConst.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "garage/ItemOption.h"
#include "motor/BikeLook.h"
#include "persistence/UserMotorData.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

void ListItemOptionManager::Initialized(MotorStats* bike) {
    // Once built, the list keeps its bike and `bike` is ignored. RemoveAllItems must come first to
    // list another bike's items.
    if (isInitialized) {
        ReloadItemOption();
        return;
    }
    motorStats = bike;
    allItemStats = ResourcesWrapper::SortedByIndex(ResourcesWrapper::GetAllItemStats(type));
    // Must be read before BuildOptions, because SetupOption compares each record's id with it.
    useId = GetUseId();
    BuildOptions();
    isInitialized = true;
}

void ListItemOptionManager::BuildOptions() {
    if (!optionParent) return;
    for (size_t i = 0; i < allItemStats.size(); ++i) {
        engine::GameObject* go = engine::Templates::Instantiate(optionTemplate, optionParent);
        ItemOption* option = go ? go->GetComponent<ItemOption>() : nullptr;
        if (!option) {
            engine::Debug::LogError("garage: the list template '" + optionTemplate + "' makes no entry; the list stops at " +
                                    std::to_string(i) + ".");
            if (go) engine::Destroy(*go);
            // Cut to the entries made so far, so both vectors keep the same length: a failure at i
            // = 3 leaves three records and three entries. The refresh loops and SizeContent rely
            // on this.
            allItemStats.resize(i);
            break;
        }
        // Stored before SetupOption, which finds the entry through itemOptions[index].
        itemOptions.push_back(option);
        Place(*option, static_cast<int>(i));
        SetupOption(static_cast<int>(i), enableAnimation);
        option->OnClick.AddListener([this](ItemOption& tapped) { OnClickItem(tapped); });
    }
    SizeContent();
}

void ListItemOptionManager::ReloadItemOption() {
    useId = GetUseId();
    for (size_t i = 0; i < itemOptions.size(); ++i) SetupOption(static_cast<int>(i), false);
}

void ListItemOptionManager::RefreshMarks() {
    useId = GetUseId();
    for (size_t i = 0; i < itemOptions.size(); ++i) {
        ItemStats& record = *allItemStats[i];
        const bool inUse = record.GetId() == useId;
        itemOptions[i]->ToggleInUse(inUse);
        // The item in use shows as unlocked even when no unlock is recorded for it.
        itemOptions[i]->ToggleUnlockItem(inUse || IsOwned(record));
    }
}

std::string ListItemOptionManager::GetUseId() const {
    // The list of bikes works without motorStats; the other kinds need it, since their items are
    // recorded per bike.
    if (type == ItemStats::EType::Motor) return UserMotorData::GetUseMotorId();
    return motorStats ? UserMotorData::GetCustomizeUseItemId(motorStats->GetId(), type) : std::string();
}

bool ListItemOptionManager::IsOwned(const ItemStats& record) const {
    if (type == ItemStats::EType::Motor) return UserMotorData::IsMotorUnlock(record.GetId());
    return motorStats && UserMotorData::IsItemUnlock(motorStats->GetId(), record.GetId(), type);
}

void ListItemOptionManager::SetupOption(int index, bool animate) {
    ItemStats& record = *allItemStats[static_cast<size_t>(index)];
    ItemOption& option = *itemOptions[static_cast<size_t>(index)];
    const std::string& id = record.GetId();
    const bool inUse = id == useId;
    const bool owned = IsOwned(record);
    // The default colour is each bike's own paint.
    if (id == GameConst::DefaultColorId && motorStats) record.Color = motorStats->motorDefaultColor;
    if (inUse) selection = index;
    option.gameObject().SetName(id);
    const std::string paintOf = type == ItemStats::EType::Motor ? id : (motorStats ? motorStats->GetId() : id);
    option.Initialized(record, BikeLook::InUse(paintOf).paint);
    option.ToggleSelectedItem(inUse);
    option.ToggleInUse(inUse);
    option.ToggleUnlockItem(inUse || owned);
    const int watched = type == ItemStats::EType::Motor ? UserMotorData::GetMotorUnlockValue(id)
                        : motorStats                    ? UserMotorData::GetItemUnlockValue(motorStats->GetId(), id)
                                                        : 0;
    option.SetPrice(watched);
    if (!animate || !option.showAnimation) return;
    // The entries pop in one after another.
    option.showAnimation->Kill();
    // Entry 0 has a delay of 0 and entry 4 one of 0.2 s. The Ref is looked up when the delay ends,
    // so an entry destroyed in the meantime is skipped.
    engine::DelayedCall(
        kShowStagger * static_cast<float>(index),
        [target = engine::Ref<ItemOption>(option)] {
            if (ItemOption* entry = target.get()) entry->showAnimation->Show(1.f);
        },
        true);
}

void ListItemOptionManager::Place(ItemOption& option, int index) const {
    auto* rt = option.GetComponent<engine::ui::RectTransform>();
    if (!rt) return;
    // Entries fill a row from left to right, then the next row down. With 3 columns, entry 7 lands
    // in column 1, row 2; at the default sizes that is x = 270, y = -340, measured from the top
    // left corner.
    const int column = columns > 0 ? index % columns : index;
    const int row = columns > 0 ? index / columns : 0;
    rt->anchorMin = rt->anchorMax = {0.f, 1.f};
    rt->pivot = {0.f, 1.f};
    rt->sizeDelta = cellSize;
    rt->anchoredPosition = {static_cast<float>(column) * (cellSize.x + spacing.x),
                            -static_cast<float>(row) * (cellSize.y + spacing.y)};
}

void ListItemOptionManager::SizeContent() const {
    auto* content = optionParent ? optionParent->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    // With no entries the gap count below would be -1, so the content keeps the size it has.
    if (!content || allItemStats.empty()) return;
    const int count = static_cast<int>(allItemStats.size());
    const int across = columns > 0 ? std::min(columns, count) : count;
    // Rounded up so that a part-filled last row gets its height: 7 entries in 3 columns need 3
    // rows, which is 3 * 150 + 2 * 20 = 490 high at the default sizes.
    const int down = columns > 0 ? (count + columns - 1) / columns : 1;
    content->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal,
                                       static_cast<float>(across) * cellSize.x + static_cast<float>(across - 1) * spacing.x);
    content->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical,
                                       static_cast<float>(down) * cellSize.y + static_cast<float>(down - 1) * spacing.y);
}

void ListItemOptionManager::OnClickItem(ItemOption& selectionOption) {
    const std::string id = selectionOption.itemStats() ? selectionOption.itemStats()->GetId() : std::string();
    for (size_t i = 0; i < itemOptions.size(); ++i) {
        const bool same = itemOptions[i]->itemStats() && itemOptions[i]->itemStats()->GetId() == id;
        itemOptions[i]->ToggleSelectedItem(same);
        if (itemOptions[i] == &selectionOption) selection = static_cast<int>(i);
    }
    // Told last, so that listeners already find the new selection and marks.
    OnChangeItemSelection.Invoke(selectionOption);
}

void ListItemOptionManager::Toggle(bool isEnable) { gameObject().SetActive(isEnable); }

void ListItemOptionManager::RemoveAllItems() {
    isInitialized = false;
    for (ItemOption* option : itemOptions) engine::Destroy(option->gameObject());
    itemOptions.clear();
    allItemStats.clear();
}

ItemOption* ListItemOptionManager::OptionOf(const std::string& id) const {
    for (ItemOption* option : itemOptions)
        if (option->itemStats() && option->itemStats()->GetId() == id) return option;
    return nullptr;
}

} // namespace game
