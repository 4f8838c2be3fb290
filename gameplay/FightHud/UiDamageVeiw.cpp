/*
 * Turns each reported hit into a floating number by lending out a pooled label. OnTakeDamage
 * chooses the critical or the normal kind, takes a free label and starts its flight with this
 * panel as the place to come back to; the label later calls the matching Return method, which puts
 * it at the end of its list. A label in flight is in neither list, so the lists hold just what is
 * free. Every path that touches a list first makes sure its pool exists.
 */
#include "gameplay/FightHud/UiDamageVeiw.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "gameplay/FightHud/UiTextCriticalDamage.h"
#include "gameplay/FightHud/UiTextDamage.h"

namespace {

// The first live label of the list, taken out of it; labels destroyed meanwhile are dropped.
template <typename T>
T* TakeFirst(std::vector<engine::Ref<T>>& list) {
    while (!list.empty()) {
        T* label = list.front().Get();
        // Erased before the null test, so a dead reference leaves the list too and the loop is
        // sure to end.
        list.erase(list.begin());
        if (label) return label;
    }
    return nullptr;
}

template <typename T>
void Append(std::vector<engine::Ref<T>>& list, T* label) {
    // A label that could not be made arrives here as null and is not listed.
    if (!label) return;
    const engine::Ref<T> ref(label);
    // A label handed back twice would fly twice at once.
    if (std::find(list.begin(), list.end(), ref) != list.end()) return;
    list.push_back(ref);
}

template <typename T>
T* Instantiate(const engine::TemplatePtr& prefab, engine::Transform* under, const char* what) {
    if (!prefab) {
        engine::Log::Error(std::string("UiDamageVeiw: no ") + what + " template is set");
        return nullptr;
    }
    engine::GameObject* object = prefab->Instantiate(under);
    T* label = object ? object->GetComponent<T>() : nullptr;
    if (!label) {
        engine::Log::Error(std::string("UiDamageVeiw: the ") + what + " template has no label component");
        // The copy already exists in the scene, so it is destroyed rather than left behind without
        // an owner.
        if (object) engine::Destroy(object);
        return nullptr;
    }
    // Labels wait switched off; Launch switches them on once they are placed.
    object->SetActive(false);
    return label;
}

}  // namespace

void UiDamageVeiw::Init() {
    InitDamagePool();
    InitCriticalDamagePool();
}

void UiDamageVeiw::InitDamagePool() {
    // The test is whether the list exists, not whether it is empty: with all labels in flight the
    // list is empty, and that must not build a second pool.
    if (textDamageList) return;
    textDamageList.emplace();
    for (int i = 0; i < numberPool; ++i) Append(*textDamageList, CreateTextDamage());
}

void UiDamageVeiw::InitCriticalDamagePool() {
    if (textCriticalDamageList) return;
    textCriticalDamageList.emplace();
    for (int i = 0; i < numberCriticalPool; ++i) Append(*textCriticalDamageList, CreateCriticalTextDamage());
}

void UiDamageVeiw::OnTakeDamage(float damage, TypeDamage typeDamage, engine::Vector2 posSpawn) {
    engine::Canvas* canvas = ParentCanvas();
    if (typeDamage == TypeDamage::Critical) {
        if (UiTextCriticalDamage* label = GetCriticalTextDamage())
            label->StartAction(damage, posSpawn, this, canvas);
        return;
    }
    if (UiTextDamage* label = GetTextDamage()) label->StartAction(damage, typeDamage, posSpawn, this, canvas);
}

UiTextDamage* UiDamageVeiw::GetTextDamage() {
    // A hit before the fish made the pools: make them now.
    InitDamagePool();
    if (UiTextDamage* label = TakeFirst(*textDamageList)) return label;
    // The new label is not listed here; it joins the list when its flight ends, so the pool grows
    // to the largest number in flight at once.
    return CreateTextDamage();
}

UiTextCriticalDamage* UiDamageVeiw::GetCriticalTextDamage() {
    InitCriticalDamagePool();
    if (UiTextCriticalDamage* label = TakeFirst(*textCriticalDamageList)) return label;
    return CreateCriticalTextDamage();
}

void UiDamageVeiw::ReturnTextDamage(UiTextDamage* text) {
    InitDamagePool();
    Append(*textDamageList, text);
}

void UiDamageVeiw::ReturnTextCriticalDamage(UiTextCriticalDamage* text) {
    InitCriticalDamagePool();
    Append(*textCriticalDamageList, text);
}

UiTextDamage* UiDamageVeiw::CreateTextDamage() {
    engine::Canvas* canvas = ParentCanvas();
    // Without a canvas the label is still made, under the panel itself.
    return Instantiate<UiTextDamage>(prefabTextDamage, canvas ? canvas->GetTransform() : GetTransform(),
                                     "damage label");
}

UiTextCriticalDamage* UiDamageVeiw::CreateCriticalTextDamage() {
    engine::Canvas* canvas = ParentCanvas();
    return Instantiate<UiTextCriticalDamage>(
        prefabTextCriticalDamage, canvas ? canvas->GetTransform() : GetTransform(), "critical damage label");
}

engine::Canvas* UiDamageVeiw::ParentCanvas() {
    if (engine::Canvas* canvas = parent.Get()) return canvas;
    engine::Canvas* own = GetGameObject()->GetComponentInParent<engine::Canvas>();
    if (!own) engine::Log::Error("UiDamageVeiw: no canvas to hold the damage labels");
    return own;
}
