// Menus of buttons. A menu takes single touches ahead of the layers (priority
// -128) and swallows those that hit one of its visible, enabled items while it
// and its ancestors are visible and it is enabled; an item shows its selected
// picture while pressed and fires its callback when released over it.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {

class Sprite;

class MenuItem : public Node {
public:
    using Callback = std::function<void(Node* sender)>;
    void setCallback(Callback cb) { callback_ = std::move(cb); }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void activate();
    // The box in the parent's space that takes touches.
    Rect rect() const { return boundingBox(); }
    const char* typeName() const override { return "MenuItem"; }

protected:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback cb);
    bool initWithImages(const std::string& normal, const std::string& selected, Callback cb);
    void selected() override;
    void unselected() override;
    // Swaps both pictures (a toggle button's look).
    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return selectedImage_; }
    const char* typeName() const override { return "MenuItemImage"; }

private:
    Sprite* normal_ = nullptr;
    Sprite* selectedImage_ = nullptr;
};

class Menu : public Layer {
public:
    static constexpr int kHandlerPriority = -128;
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    bool init() override;
    void addItem(MenuItem* item) { addChild(item); }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;
    const char* typeName() const override { return "Menu"; }

private:
    MenuItem* itemForTouch(Touch* touch) const;
    RefPtr<MenuItem> pressed_;  // held while pressed: its callback may remove it
    bool enabled_ = true;
};

}  // namespace engine
