#include "screens/Main_Screen.h"

engine::Scene* Main_Screen::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(Main_Screen::create());
    return scene;
}

Main_Screen* Main_Screen::create() { return engine::createWithInit<Main_Screen>(); }

bool Main_Screen::init() { return Layer::init(); }
