#pragma once
// The popup service: opens every popup of the game by kind, keeps the stack of open popups, and tells
// whether one is open. A popup counts as open from its request until it calls its close callback.
//
// Requests are tasks that finish once the popup is shown (on a later frame when its template still has to
// load). A request fails with an exception: std::out_of_range for a kind without an address, a
// std::runtime_error for a failed template load or, in the typed form, for an open instance of another
// class; TaskCanceled when the service is destroyed during the load.
#include <concepts>
#include <string>
#include <type_traits>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/task/Task.h"
#include "framework/Popup/TypePopup.h"
#include "framework/Popup/UiCanvas.h"

namespace engine {
class Camera;
}

class IPopupSerive {
public:
    // The class a typed request asks for; an empty one accepts any popup.
    struct PopupClass {
        bool (*isOf)(const UiCanvas& popup) = nullptr;
        std::string name;
        bool Accepts(const UiCanvas& popup) const { return !isOf || isOf(popup); }
    };

    virtual ~IPopupSerive() = default;

    // Opens the popup of this kind and yields it as T; empty when its template has no component of class T.
    template <typename T>
    requires std::derived_from<T, UiCanvas> engine::Task<engine::Ref<T>> ShowAsync(
        TypePopup typePopup, engine::Action actionInit = nullptr);
    // Opens the popup of this kind and yields it when its component implements the interface I (one that
    // no UiCanvas derives from); empty otherwise.
    template <typename I>
    requires(std::is_polymorphic_v<I> && !std::derived_from<I, UiCanvas>)
        engine::Task<engine::Ref<UiCanvas>> ShowAsync(TypePopup typePopup,
                                                      engine::Action actionInit = nullptr);
    // The same without the typed result.
    virtual engine::Task<> ShowAsync(TypePopup typePopup, engine::Action actionInit = nullptr) = 0;
    // Removes the top entry of the stack, if any, and hides nothing: the close callback of every popup
    // opened here.
    virtual void CloseTop() = 0;
    // Hides every popup on the stack and empties it.
    virtual void CloseAll() = 0;
    // Makes `camera` the world camera of the popups' canvas.
    virtual void RegisterCamera(engine::Camera* camera) = 0;
    // CloseAll, then forgets every loaded template and every instance: the next request loads again.
    virtual void ReleaseAll() = 0;
    virtual bool HasPopupShow() = 0;

protected:
    // Both forms of ShowAsync; yields the popup, or empty when the template lacks the class.
    virtual engine::Task<engine::Ref<UiCanvas>> ShowPopupAsync(TypePopup typePopup, engine::Action actionInit,
                                                               PopupClass popupClass) = 0;
};

template <typename T>
requires std::derived_from<T, UiCanvas> engine::Task<engine::Ref<T>> IPopupSerive::ShowAsync(
    TypePopup typePopup, engine::Action actionInit) {
    PopupClass popupClass{nullptr, engine::TypeName<T>()};
    if constexpr (!std::is_same_v<T, UiCanvas>)
        popupClass.isOf = [](const UiCanvas& popup) { return dynamic_cast<const T*>(&popup) != nullptr; };
    // Named first: g++ 12 destroys some temporaries of a co_await expression twice.
    engine::Task<engine::Ref<UiCanvas>> show =
        ShowPopupAsync(typePopup, std::move(actionInit), std::move(popupClass));
    engine::Ref<UiCanvas> popup = co_await show;
    co_return engine::Ref<T>(static_cast<T*>(popup.Get()));
}

template <typename I>
requires(std::is_polymorphic_v<I> && !std::derived_from<I, UiCanvas>)
    engine::Task<engine::Ref<UiCanvas>> IPopupSerive::ShowAsync(TypePopup typePopup,
                                                                engine::Action actionInit) {
    PopupClass popupClass{[](const UiCanvas& popup) { return dynamic_cast<const I*>(&popup) != nullptr; },
                          engine::TypeName<I>()};
    engine::Task<engine::Ref<UiCanvas>> show =
        ShowPopupAsync(typePopup, std::move(actionInit), std::move(popupClass));
    co_return co_await show;
}
