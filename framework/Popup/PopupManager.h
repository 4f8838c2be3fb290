#pragma once
// The popup service. It knows each popup kind by the address of its template (dataPopup), loads every
// template ahead when it wakes, one after the other, makes one instance per address on first request and
// reuses it for the whole run, and hands each popup CloseTop as its close callback.
//
// Kept true: one instance per address. A request for an address whose template is loading waits for that
// load instead of starting a second one, and the preload does the same; whichever request resumes first
// makes the instance, the others open it. No popup is on the stack twice.
//
// With prepareAhead, once every template is in, the preload rasterises the sprites the popups show and
// opens the fonts their texts use at the size they are drawn (loading the usual glyphs), a set amount of
// work a frame (so it takes as many frames on any machine), so a popup's first frame does not pay for
// them. It finds them in a copy built under an inactive holder (nothing in it wakes), destroyed at once.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/CancelToken.h"
#include "engine/task/Task.h"
#include "framework/Popup/DataPopup.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Popup/UiCanvas.h"

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

class PopupManager : public engine::Component, public IPopupSerive {
public:
    using TemplateHandle = engine::AsyncOperation<engine::TemplatePtr>;
    // The rasterising ahead's work a frame, counted in sprites; a font opened at a size, with its usual
    // glyphs, counts as kWarmUpSpritesPerFont sprites (it takes about that many times as long).
    static constexpr int kWarmUpSpritesPerFrame = 16;
    static constexpr int kWarmUpSpritesPerFont = 8;

    // Design time.
    std::shared_ptr<const DataPopup> dataPopup;
    engine::Ref<engine::Transform> popupRoot;  // every popup instance is created under it
    engine::Ref<engine::Canvas> canvas;        // the UI canvas that holds the popups
    bool prepareAhead = false;                 // the game's own service sets it

    using IPopupSerive::ShowAsync;
    engine::Task<> ShowAsync(TypePopup typePopup, engine::Action actionInit = nullptr) override;
    void CloseTop() override;
    void CloseAll() override;
    void RegisterCamera(engine::Camera* camera) override;
    // Also destroys the instances it forgets, so they do not stay in the scene beside new ones.
    void ReleaseAll() override;
    bool HasPopupShow() override { return !_stack.empty(); }
    // Removes every entry of `target` from the stack, keeping the order of the rest.
    void RemoveFromStack(UiCanvas* target);

    // Read-only views.
    const std::vector<engine::Ref<UiCanvas>>& Stack() const { return _stack; }
    bool HasTemplateHandle(const std::string& address) const { return _assetHandles.contains(address); }
    // The live instance made from `address`, or null.
    UiCanvas* CachedInstance(const std::string& address) const;

protected:
    void Awake() override;
    void OnDestroy() override;
    engine::Task<engine::Ref<UiCanvas>> ShowPopupAsync(TypePopup typePopup, engine::Action actionInit,
                                                       PopupClass popupClass) override;
    // Where templates come from (the template registry); a test can stand in its own.
    virtual TemplateHandle LoadTemplateAsync(const std::string& address);

private:
    struct Loading {
        uint64_t id;
        TemplateHandle handle;
    };

    engine::Task<> Preload();
    engine::Task<> PrepareAhead(std::vector<engine::TemplatePtr> templates);
    const std::string& AddressOf(TypePopup typePopup) const;
    // The load in flight for `address`, or a new one; its success is stored in _assetHandles.
    TemplateHandle LoadOnce(const std::string& address);
    void FinishLoad(const std::string& address, uint64_t id, const TemplateHandle& handle);
    engine::Ref<UiCanvas> OpenCached(UiCanvas& popup, const std::string& address, engine::Action actionInit,
                                     const PopupClass& popupClass);
    engine::Ref<UiCanvas> CreateInstance(const engine::TemplatePtr& popupTemplate, const std::string& address,
                                         engine::Action actionInit, const PopupClass& popupClass);
    engine::Action CloseCallback();
    void Push(UiCanvas& popup);

    std::unordered_map<std::string, engine::Ref<UiCanvas>> _cache;    // address to its one instance
    std::map<std::string, TemplateHandle> _assetHandles;              // address to its loaded template
    std::vector<engine::Ref<UiCanvas>> _stack;                        // the last opened on top (back)
    engine::CancelToken _destroyToken = engine::CancelToken::None();  // fires when this component goes
    std::unordered_map<std::string, Loading> _loading;                // template loads in flight
    uint64_t nextLoadId = 1;
};
