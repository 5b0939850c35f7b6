#pragma once
#include <string>
#include <vector>

#include "catalogue/ItemStats.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class ScrollRect;
}

namespace game {

class ItemOption;
class MotorStats;

// One selection list of the garage (the bikes, or a bike's colours, gloves or
// skins): an entry per catalogue record of its kind in index order, laid out
// in a row or in rows of `columns`, with the entry in use marked and the
// tapped one reported.
class ListItemOptionManager : public engine::Component {
public:
    static constexpr float kShowStagger = 0.05f; // real seconds between entries appearing

    ItemStats::EType type = ItemStats::EType::Motor;
    engine::Transform* optionParent = nullptr; // the content the entries are laid out in
    std::string optionTemplate;
    engine::ui::ScrollRect* scrollRect = nullptr;
    bool enableAnimation = true;
    engine::Vector2 cellSize{250.f, 150.f};
    engine::Vector2 spacing{20.f, 20.f};
    int columns = 0; // 0: one row

    std::vector<ItemOption*> itemOptions;
    std::vector<ItemStats*> allItemStats;
    MotorStats* motorStats = nullptr; // the bike whose items are listed
    std::string useId;
    engine::ui::UiEvent<ItemOption&> OnChangeItemSelection;
    bool isInitialized = false;
    int selection = 0;

    // Builds the entries for `bike` the first time; later only refreshes them.
    void Initialized(MotorStats* bike);
    // Every entry set up again from the player data: the one in use selected.
    void ReloadItemOption();
    // Only the marks that ownership and use change (locks, prices, the in-use
    // mark); the entry last tapped stays selected.
    void RefreshMarks();
    std::string GetUseId() const;
    void OnClickItem(ItemOption& selectionOption);
    void Toggle(bool isEnable);
    void RemoveAllItems();

    int MaxSize() const { return static_cast<int>(allItemStats.size()); }
    int Selection() const { return selection; }
    const std::vector<ItemStats*>& AllItemStats() const { return allItemStats; }
    const std::vector<ItemOption*>& AllItemOption() const { return itemOptions; }
    engine::ui::ScrollRect* ScrollRect() const { return scrollRect; }
    // The entry of `id`, or null.
    ItemOption* OptionOf(const std::string& id) const;

private:
    void BuildOptions();
    void Place(ItemOption& option, int index) const;
    void SetupOption(int index, bool animate);
    bool IsOwned(const ItemStats& record) const;
    void SizeContent() const;
};

} // namespace game
