// Menus: the item pressed is held from the touch's start to its end, so a
// callback may remove it, and a menu that leaves the scene lets it go.
#include <utility>

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/fixture.h"

using namespace enginetest;

namespace {

class MenuTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        layer = startWith();
    }
    // An item of a.png (40 x 20) centred on (100, 100) in a new menu on the layer.
    MenuItemImage* addItem(MenuItem::Callback callback) {
        MenuItemImage* item = MenuItemImage::create("a.png", "b.png", std::move(callback));
        item->setPosition(100, 100);
        menu = Menu::create({item});
        layer->addChild(menu);
        return item;
    }
    static void touch(TouchPhase phase, Touch& t) { Director::shared().touchDispatcher().dispatch(phase, {&t}); }

    Layer* layer = nullptr;
    Menu* menu = nullptr;
};

// View pixels, origin top-left: (100, 668) is the item's centre.
constexpr Vec2 kOnItem{100, 668}, kOffItem{300, 668};

TEST_F(MenuTest, AnItemItsCallbackRemovesLastsToTheEndOfTheRelease) {
    int fired = 0;
    MenuItemImage* item = addItem([&fired](Node* sender) {
        ++fired;
        sender->removeFromParent();
    });
    Touch t(1, kOnItem);
    touch(TouchPhase::Began, t);
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    touch(TouchPhase::Ended, t);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(menu->getChildrenCount(), 0u);
}

TEST_F(MenuTest, MovingOffTheItemUnselectsItAndAReleaseThereFiresNothing) {
    int fired = 0;
    MenuItemImage* item = addItem([&fired](Node*) { ++fired; });
    Touch t(1, kOnItem);
    touch(TouchPhase::Began, t);
    t.moveTo(kOffItem);
    touch(TouchPhase::Moved, t);
    EXPECT_FALSE(item->isSelected());
    t.moveTo(kOnItem);
    touch(TouchPhase::Moved, t);
    EXPECT_TRUE(item->isSelected());
    t.moveTo(kOffItem);
    touch(TouchPhase::Moved, t);
    touch(TouchPhase::Ended, t);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

TEST_F(MenuTest, AMenuThatLeavesTheSceneWhilePressedLetsItsItemGo) {
    int fired = 0;
    MenuItemImage* item = addItem([&fired](Node*) { ++fired; });
    Touch t(1, kOnItem);
    touch(TouchPhase::Began, t);
    menu->retain();
    menu->removeFromParentAndCleanup(false);
    EXPECT_FALSE(item->isSelected());
    layer->addChild(menu);
    menu->release();
    // A new touch is taken again: the menu holds no item from the last one.
    Touch again(2, kOnItem);
    touch(TouchPhase::Began, again);
    touch(TouchPhase::Ended, again);
    EXPECT_EQ(fired, 1);
}

}  // namespace
