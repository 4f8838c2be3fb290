#pragma once
// Floating damage numbers over the hooked fish's head, from two pools of labels made in advance under
// `parent`: normal labels for rod and skill hits, critical labels for critical hits. A label is taken from
// the front of its free list (or made anew when none is free), flies for a second and comes back to the
// end of the list; labels made under load stay in the pool.
#include <optional>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/Popup/UiCanvas.h"
#include "gameplay/Fish/TypeDamage.h"

namespace engine {
class Canvas;
}  // namespace engine

class UiTextDamage;
class UiTextCriticalDamage;

class UiDamageVeiw : public UiCanvas {
public:
    // Design time.
    engine::Ref<engine::Canvas> parent;  // where the labels are made and placed
    engine::TemplatePtr prefabTextDamage;
    engine::TemplatePtr prefabTextCriticalDamage;
    int numberPool = 0;  // labels of each kind made in advance
    int numberCriticalPool = 0;

    // State: the free labels; no list until its pool is made.
    std::optional<std::vector<engine::Ref<UiTextDamage>>> textDamageList;
    std::optional<std::vector<engine::Ref<UiTextCriticalDamage>>> textCriticalDamageList;

    using UiCanvas::Init;  // the popup's own stays callable beside this one
    void Init();
    // Each makes its pool once per panel.
    void InitDamagePool();
    void InitCriticalDamagePool();
    // The fish's hit report: posSpawn is the world position of the fish's head.
    void OnTakeDamage(float damage, TypeDamage typeDamage, engine::Vector2 posSpawn);

    // The first free label, else a new one; null (logged) when none can be made.
    UiTextDamage* GetTextDamage();
    UiTextCriticalDamage* GetCriticalTextDamage();
    void ReturnTextDamage(UiTextDamage* text);
    void ReturnTextCriticalDamage(UiTextCriticalDamage* text);
    // A new inactive label under `parent`, not in the free list.
    UiTextDamage* CreateTextDamage();
    UiTextCriticalDamage* CreateCriticalTextDamage();

    // A screen-wide panel with its own canvas and both label templates (UiDamageVeiwTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

private:
    engine::Canvas* ParentCanvas();
};
