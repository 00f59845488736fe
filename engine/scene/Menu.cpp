/*
 * Turns one touch into a button press. The menu registers as a targeted delegate, finds the item
 * under the finger, and holds it in pressed_ from touch to touch callback. Moving the finger
 * changes pressed_ and the items' selected look; lifting it clears pressed_ and then runs the
 * item's callback.
 */
#include "engine/scene/Menu.h"

#include "engine/scene/Sprite.h"

namespace engine {

void MenuItem::activate() {
    if (enabled_ && callback_) {
        RefPtr<Node> keep(this);  // the callback may remove the item
        callback_(this);
    }
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback cb) {
    return createWithInit<MenuItemImage>(&MenuItemImage::initWithImages, normal, selected, std::move(cb));
}

bool MenuItemImage::initWithImages(const std::string& normal, const std::string& selected, Callback cb) {
    callback_ = std::move(cb);
    setAnchorPoint({0.5f, 0.5f});
    normal_ = Sprite::create(normal);
    selectedImage_ = Sprite::create(selected.empty() ? normal : selected);
    if (!normal_ || !selectedImage_) return false;
    normal_->setAnchorPoint({0, 0});
    addChild(normal_);
    selectedImage_->setAnchorPoint({0, 0});
    selectedImage_->setVisible(false);
    addChild(selectedImage_);
    // The touch box comes from the normal picture; the setters below change a sprite without
    // resizing the item.
    setContentSize(normal_->getContentSize());
    return true;
}

void MenuItemImage::selected() {
    MenuItem::selected();
    normal_->setVisible(false);
    selectedImage_->setVisible(true);
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    normal_->setVisible(true);
    selectedImage_->setVisible(false);
}

void MenuItemImage::setNormalImage(const std::string& file) { normal_->setTexture(file); }
void MenuItemImage::setSelectedImage(const std::string& file) { selectedImage_->setTexture(file); }

Menu* Menu::create() { return createWithInit<Menu>(); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    Menu* menu = create();
    if (!menu) return nullptr;
    // Nulls are dropped here because addChild(child) reads the child's z and tag.
    for (MenuItem* item : items)
        if (item) menu->addItem(item);
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void Menu::registerWithTouchDispatcher() {
    TouchDispatcher::shared().addTargetedDelegate(this, kHandlerPriority, true, this);
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    Vec2 point = convertTouchToNodeSpace(touch);
    // Children are sorted in drawing order, so the reverse walk finds the topmost of overlapping
    // items first.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(point)) return item;
    }
    return nullptr;
}

bool Menu::ccTouchBegan(Touch* touch, Event*) {
    if (!enabled_ || pressed_) return false;
    // Visibility is a flag per node, so a hidden ancestor shows up only by walking the chain.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    pressed_ = itemForTouch(touch);
    if (!pressed_) return false;
    pressed_->selected();
    return true;
}

void Menu::ccTouchMoved(Touch* touch, Event*) {
    MenuItem* under = itemForTouch(touch);
    if (under == pressed_.get()) return;
    if (pressed_) pressed_->unselected();
    pressed_ = under;
    if (pressed_) pressed_->selected();
}

void Menu::ccTouchEnded(Touch*, Event*) {
    if (!pressed_) return;
    // pressed_ is emptied before the callback runs: if that removes the menu, onExit finds no
    // press to cancel. The local reference keeps the item alive, and an item taken out of the menu
    // during the press does not fire.
    RefPtr<MenuItem> item = std::exchange(pressed_, nullptr);
    item->unselected();
    if (item->getParent() == this) item->activate();
}

void Menu::ccTouchCancelled(Touch*, Event*) {
    if (!pressed_) return;
    pressed_->unselected();
    pressed_ = nullptr;
}

void Menu::onExit() {
    // A press left in pressed_ would make ccTouchBegan refuse touches after the menu enters again.
    ccTouchCancelled(nullptr, nullptr);
    Layer::onExit();
}

}  // namespace engine
