/*
 * Turns single touches into button presses. ccTouchBegan finds the item under the finger and
 * claims the touch, ccTouchMoved hands the pressed look on as the finger slides, and ccTouchEnded
 * activates the item held at that point. They share pressed_, which while set holds one retain on
 * the item, given back when it changes or is cleared.
 */
#include "engine/scene/Menu.h"

#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"

namespace engine {

void MenuItem::activate() {
    if (enabled_ && callback_) {
        RefPtr<Node> keep(this);  // the callback may remove the item
        callback_(this);
    }
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback cb) {
    auto* item = new MenuItemImage();
    item->initWithImages(normal, selected, std::move(cb));
    item->autorelease();
    return item;
}

bool MenuItemImage::initWithImages(const std::string& normal, const std::string& selected, Callback cb) {
    callback_ = std::move(cb);
    setAnchorPoint({0.5f, 0.5f});
    normal_ = Sprite::create(normal);
    normal_->setAnchorPoint({0, 0});
    addChild(normal_);
    selected_ = Sprite::create(selected.empty() ? normal : selected);
    selected_->setAnchorPoint({0, 0});
    selected_->setVisible(false);
    addChild(selected_);
    setContentSize(normal_->getContentSize());
    return true;
}

void MenuItemImage::selected() {
    MenuItem::selected();
    normal_->setVisible(false);
    selected_->setVisible(true);
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    normal_->setVisible(true);
    selected_->setVisible(false);
}

void MenuItemImage::setNormalImage(const std::string& file) { normal_->setTexture(file); }
void MenuItemImage::setSelectedImage(const std::string& file) { selected_->setTexture(file); }

Menu* Menu::create() { return createWithInit<Menu>(); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    Menu* menu = create();
    for (MenuItem* item : items)
        if (item) menu->addItem(item);
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) return false;
    // Sets only the flag, as a new menu is not yet running; onEnter then calls the override below.
    setTouchEnabled(true);
    return true;
}

void Menu::registerWithTouchDispatcher() {
    Director::shared().touchDispatcher().addTargetedDelegate(this, kHandlerPriority, true, this);
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    Vec2 point = convertTouchToNodeSpace(touch);
    // The children are sorted in drawing order, so going backwards finds the item drawn on top
    // first.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(point)) return item;
    }
    return nullptr;
}

bool Menu::ccTouchBegan(Touch* touch, Event*) {
    if (!enabled_ || pressed_) return false;
    // isVisible covers a node's own flag alone, so the ancestors are asked too.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    pressed_ = itemForTouch(touch);
    if (!pressed_) return false;
    pressed_->retain();
    pressed_->selected();
    return true;
}

void Menu::ccTouchMoved(Touch* touch, Event*) {
    MenuItem* under = itemForTouch(touch);
    // Sliding off leaves pressed_ null without ending the touch, so sliding onto an item later
    // presses that one.
    if (under == pressed_) return;
    if (pressed_) {
        pressed_->unselected();
        pressed_->release();
    }
    pressed_ = under;
    if (pressed_) {
        pressed_->retain();
        pressed_->selected();
    }
}

void Menu::ccTouchEnded(Touch*, Event*) {
    if (!pressed_) return;
    MenuItem* item = pressed_;
    // Cleared before the callback runs: should it take the menu out of the scene, onExit finds
    // nothing pressed and does not release the item a second time.
    pressed_ = nullptr;
    item->unselected();
    // An item removed from the menu during the press is still alive through the retain, but must
    // not fire.
    if (item->getParent() == this) item->activate();
    item->release();
}

void Menu::ccTouchCancelled(Touch*, Event*) {
    if (!pressed_) return;
    pressed_->unselected();
    pressed_->release();
    pressed_ = nullptr;
}

void Menu::onExit() {
    ccTouchCancelled(nullptr, nullptr);
    Layer::onExit();
}

}  // namespace engine
