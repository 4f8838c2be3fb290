/*
 * Opens popups by address and keeps three maps in step: _loading holds loads in flight,
 * _assetHandles finished templates, _cache the instances made from them. A request takes the
 * furthest stage it finds: OpenCached for a live instance, CreateInstance for a stored template,
 * or LoadOnce followed by one of these two. Awake registers the service and starts the preload,
 * which fills the same maps through LoadOnce. _stack lists the open popups and shrinks through the
 * close callback that each popup gets from Init.
 */
#include "framework/Popup/PopupManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextRasterizer.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Services/ServiceLocator.h"

namespace {
// Awaits a load; cancelled with the token it was started under.
engine::Task<> Wait(PopupManager::TemplateHandle handle) {
    // The handle is a by-value parameter, so the coroutine owns its copy and does not depend on
    // the lambda that started it.
    co_await handle;
}

// Looks only at components on the root itself and returns the first one the class accepts; a
// UiCanvas on a child is not found.
UiCanvas* FindPopup(engine::GameObject& root, const IPopupSerive::PopupClass& popupClass) {
    for (UiCanvas* popup : root.GetComponents<UiCanvas>()) {
        if (popupClass.Accepts(*popup)) return popup;
    }
    return nullptr;
}
}  // namespace

void PopupManager::Awake() {
    // Replaces the None token the field starts with, so that the cancel in OnDestroy reaches the
    // preload and the loads that requests wait for.
    _destroyToken = engine::CancelToken();
    ServiceLocator::Register<IPopupSerive>(this);
    engine::DontDestroyOnLoad(GetGameObject());
    // Tied to the destroy token: a preload resuming after this component went would touch a dead service.
    engine::Forget(engine::WithToken(_destroyToken, [this] { return Preload(); }));
}

void PopupManager::OnDestroy() {
    _destroyToken.Cancel();
    // The registry must not keep a pointer to a destroyed component.
    if (ServiceLocator::TryGet<IPopupSerive>() == this) ServiceLocator::Unregister<IPopupSerive>();
}

engine::Task<> PopupManager::Preload() {
    if (!dataPopup) {
        engine::Log::Error("[PopupManager] No popup table is set; nothing to preload");
        co_return;
    }
    // A copy, because the loop suspends at each load and the table must not change under the
    // iteration.
    const auto entries = dataPopup->popupAddresses;
    for (const auto& entry : entries) {
        const std::string address = entry.second;
        // Already loaded, by a request that came first or because two kinds share an address.
        if (_assetHandles.contains(address)) continue;
        const TemplateHandle handle = LoadOnce(address);
        co_await handle;
        // Ends the preload; the forgotten task logs it. The kinds left load at their first request.
        if (!handle.Succeeded())
            throw std::runtime_error("[PopupManager] Preloading popup [" + address +
                                     "] failed: " + handle.Error());
    }
    if (!prepareAhead) co_return;
    std::vector<engine::TemplatePtr> templates;
    // Takes every stored template, including those that requests loaded while the preload was
    // waiting.
    for (const auto& [address, handle] : _assetHandles)
        if (handle.Result()) templates.push_back(handle.Result());
    engine::Task<> rasterize = PrepareAhead(std::move(templates));
    co_await rasterize;
}

// Works in two phases. The scan collects sprites and fonts without suspending, so the holder is
// gone before any other frame runs; the warm-up then spreads the costly work over frames. The
// templates come by value so that the coroutine keeps them across its suspensions.
engine::Task<> PopupManager::PrepareAhead(std::vector<engine::TemplatePtr> templates) {
    std::vector<const engine::Sprite*> sprites;
    // Fonts by (device pixel size, style), each with the texts seen at it: a font opens, and its glyphs
    // load, on first use.
    std::map<std::pair<int, engine::FontStyle>, std::string> fonts;
    const engine::Canvas* popupCanvas = canvas.Get();
    // Without a canvas the drawn size is unknown: 0 makes the scan skip the texts, while the
    // sprites are still prepared.
    const float pixelsPerUnit = popupCanvas ? popupCanvas->ScaleFactor() * engine::Sprites::RasterScale() : 0;
    {
        std::set<const engine::Sprite*> seen;
        engine::GameObject* holder =
            engine::GameObject::CreateWith<engine::RectTransform>("PopupSpriteScan", popupRoot.Get());
        // Must come before the first Instantiate, or the copies would wake.
        holder->SetActive(false);
        for (const engine::TemplatePtr& popupTemplate : templates) {
            engine::GameObject* copy = popupTemplate->Instantiate(holder->GetTransform());
            if (!copy) continue;
            std::vector<const engine::Sprite*> found;
            for (const engine::Image* image : copy->GetComponentsInChildren<engine::Image>(true))
                found.push_back(image->sprite);
            // Popups add the sprites that no image of the copy holds yet.
            for (const UiCanvas* popup : copy->GetComponentsInChildren<UiCanvas>(true))
                popup->AddSpritesShownLater(found);
            for (const engine::Sprite* sprite : found)
                if (sprite && seen.insert(sprite).second) sprites.push_back(sprite);
            if (pixelsPerUnit <= 0) continue;
            for (const engine::Text* text : copy->GetComponentsInChildren<engine::Text>(true)) {
                // A best-fit text may end up at any size in its range, so each one is prepared: a
                // range of 20 to 40 gives 21 sizes.
                const int from = text->resizeTextForBestFit ? text->resizeTextMinSize : text->fontSize;
                const int to = text->resizeTextForBestFit ? text->resizeTextMaxSize : text->fontSize;
                for (int size = from; size <= to; ++size) {
                    // Sizes that round to the same pixel size share one font entry: at 0.4 pixels
                    // per unit, 20 and 21 give 8 and 8.4, both 8. The minimum of 1 keeps tiny
                    // texts from asking for size 0.
                    const int pixels = std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
                    std::string& seenText = fonts[{pixels, text->fontStyle}];
                    // The limit is checked before appending, so an entry can pass 512 by part of
                    // its last text but does not grow after that.
                    if (seenText.size() < 512) seenText += text->text;
                }
            }
        }
        engine::Destroy(holder);
    }
    // Work done this frame, in sprites; a sprite or a font is never split, so the last one may run over.
    int spent = 0;
    for (const engine::Sprite* sprite : sprites) {
        if (spent >= kWarmUpSpritesPerFrame) {
            co_await engine::NextFrame();
            spent = 0;
        }
        // Called for its effect, the rasterising; the result is not needed here.
        sprite->Pixels();
        ++spent;
    }
    static const std::string kGlyphs =
        " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,:;!?%+-*/()[]'\"";
    for (const auto& [font, texts] : fonts) {
        // The count carries over from the sprites. With 15 spent, one more font still runs and
        // brings it to 23, and the next font waits for a new frame.
        if (spent >= kWarmUpSpritesPerFrame) {
            co_await engine::NextFrame();
            spent = 0;
        }
        // The texts seen in the popups add characters that the usual set lacks, such as accented
        // letters.
        const engine::TextBlock block =
            engine::TextRasterizer::Layout(kGlyphs + texts, font.first, font.second, 0);
        engine::TextRasterizer::Render(block, font.first, font.second, engine::HorizontalAlign::Left);
        spent += kWarmUpSpritesPerFont;
    }
}

engine::Task<> PopupManager::ShowAsync(TypePopup typePopup, engine::Action actionInit) {
    // Awaited tasks are named first: g++ 12 destroys some temporaries of a co_await expression twice.
    engine::Task<engine::Ref<UiCanvas>> show = ShowPopupAsync(typePopup, std::move(actionInit), PopupClass{});
    // The reference is dropped. A template without a UiCanvas therefore ends here with only the
    // error that CreateInstance logs, while a missing address or a failed load throws.
    co_await show;
}

engine::Task<engine::Ref<UiCanvas>> PopupManager::ShowPopupAsync(TypePopup typePopup,
                                                                 engine::Action actionInit,
                                                                 PopupClass popupClass) {
    // Copied, because AddressOf returns a reference into the table and the coroutine may suspend
    // before its last use.
    const std::string address = AddressOf(typePopup);
    if (UiCanvas* cached = CachedInstance(address))
        co_return OpenCached(*cached, address, actionInit, popupClass);

    engine::TemplatePtr popupTemplate;
    if (auto found = _assetHandles.find(address); found != _assetHandles.end()) {
        // Nothing suspends between the cache check above and CreateInstance on this path, so no
        // second check is needed.
        popupTemplate = found->second.Result();
    } else {
        const TemplateHandle handle = LoadOnce(address);
        engine::Task<> wait = engine::WithToken(_destroyToken, [handle] { return Wait(handle); });
        co_await wait;
        // A load can succeed and still carry no template; both cases count as a failure.
        if (!handle.Succeeded() || !handle.Result())
            throw std::runtime_error("[PopupManager] Cannot load popup [" + address + "]: " + handle.Error());
        popupTemplate = handle.Result();
        // Another request waiting on the same load may have made the instance first.
        if (UiCanvas* cached = CachedInstance(address))
            co_return OpenCached(*cached, address, actionInit, popupClass);
    }
    co_return CreateInstance(popupTemplate, address, std::move(actionInit), popupClass);
}

const std::string& PopupManager::AddressOf(TypePopup typePopup) const {
    const std::string* address = dataPopup ? dataPopup->TryGetAddress(typePopup) : nullptr;
    if (!address) throw std::out_of_range("[PopupManager] No popup address for " + TypePopupName(typePopup));
    return *address;
}

PopupManager::TemplateHandle PopupManager::LoadTemplateAsync(const std::string& address) {
    return engine::Templates::LoadTemplateAsync(address);
}

PopupManager::TemplateHandle PopupManager::LoadOnce(const std::string& address) {
    if (auto loading = _loading.find(address); loading != _loading.end()) return loading->second.handle;
    const TemplateHandle handle = LoadTemplateAsync(address);
    // Tells apart two loads of one address. If load 1 is in flight when ReleaseAll runs and a new
    // request starts load 2, the end of load 1 finds id 2 in the map and changes nothing.
    const uint64_t id = nextLoadId++;
    // Entered before the callback is attached: FinishLoad ignores a load it cannot find here, so
    // one that completes at once would be lost.
    _loading[address] = {id, handle};
    // Stored when the load completes, before any waiting request resumes.
    handle.OnCompleted([self = engine::Ref<PopupManager>(this), address, id](const TemplateHandle& done) {
        if (PopupManager* manager = self.Get()) manager->FinishLoad(address, id, done);
    });
    return handle;
}

void PopupManager::FinishLoad(const std::string& address, uint64_t id, const TemplateHandle& handle) {
    auto loading = _loading.find(address);
    // Forgotten by ReleaseAll meanwhile.
    if (loading == _loading.end() || loading->second.id != id) return;
    _loading.erase(loading);
    // A failed or empty load is now in neither map, so the next request for the address starts a
    // new one.
    if (handle.Succeeded() && handle.Result()) _assetHandles[address] = handle;
}

UiCanvas* PopupManager::CachedInstance(const std::string& address) const {
    auto found = _cache.find(address);
    // An entry whose popup has been destroyed also gives null; CreateInstance then overwrites it.
    return found == _cache.end() ? nullptr : found->second.Get();
}

engine::Ref<UiCanvas> PopupManager::OpenCached(UiCanvas& popup, const std::string& address,
                                               engine::Action actionInit, const PopupClass& popupClass) {
    // Checked first, so a failed request opens nothing.
    if (!popupClass.Accepts(popup))
        throw std::runtime_error("[PopupManager] Popup [" + address + "] is not a " + popupClass.name);
    Push(popup);
    // Init runs even when the popup is already open, and before Show, so the init action can fill
    // in the content first. Show then returns early for an open popup, without replaying its
    // animation.
    popup.Init(std::move(actionInit), CloseCallback());
    popup.Show(true);
    engine::Log::Info("[PopupManager] Popup [" + address + "] shown");
    return &popup;
}

engine::Ref<UiCanvas> PopupManager::CreateInstance(const engine::TemplatePtr& popupTemplate,
                                                   const std::string& address, engine::Action actionInit,
                                                   const PopupClass& popupClass) {
    engine::GameObject* copy = popupTemplate->Instantiate(popupRoot.Get());
    UiCanvas* popup = copy ? FindPopup(*copy, popupClass) : nullptr;
    // Reached also when the root has a UiCanvas that is not of the requested class.
    if (!popup) {
        engine::Log::Error("Popup [" + address + "] missing UiCanvas");
        engine::Destroy(copy);
        return {};
    }
    // Stored before Init, so a request for the same address made from the init action finds this
    // instance instead of making a second.
    _cache[address] = popup;
    popup->Init(std::move(actionInit), CloseCallback());
    popup->Show(true);
    Push(*popup);
    engine::Log::Info("[PopupManager] Popup [" + address + "] shown");
    return popup;
}

engine::Action PopupManager::CloseCallback() {
    return engine::Action::Bind(this, &PopupManager::CloseTop);
}

void PopupManager::Push(UiCanvas& popup) {
    const engine::Ref<UiCanvas> ref(&popup);
    // A popup that is already open keeps its place; it does not move to the top.
    if (std::find(_stack.begin(), _stack.end(), ref) == _stack.end()) _stack.push_back(ref);
}

void PopupManager::CloseTop() {
    // Drops the entry and hides nothing itself: as the close callback it runs from
    // UiCanvas::Show(false), which does the hiding.
    if (!_stack.empty()) _stack.pop_back();
}

void PopupManager::RemoveFromStack(UiCanvas* target) {
    const engine::Ref<UiCanvas> ref(target);
    std::erase(_stack, ref);
}

void PopupManager::CloseAll() {
    // Each hide runs its close callback, which pops the stack: walk a copy, top first.
    const std::vector<engine::Ref<UiCanvas>> open(_stack.rbegin(), _stack.rend());
    for (const auto& ref : open) {
        if (UiCanvas* popup = ref.Get()) popup->Show(false);
    }
    // Show(false) returns early for a popup that is already hidden, without its callback, so
    // entries can be left over.
    _stack.clear();
}

void PopupManager::RegisterCamera(engine::Camera* camera) {
    engine::Canvas* target = canvas.Get();
    if (!target) {
        engine::Log::Warning("[PopupManager] No popup canvas to give the camera to");
        return;
    }
    target->worldCamera = camera;
}

void PopupManager::ReleaseAll() {
    // Comes first, because hiding needs the instances that the next line destroys.
    CloseAll();
    for (auto& [address, popup] : _cache) engine::Destroy(popup);
    _assetHandles.clear();
    _cache.clear();
    // Loads still in flight are not stored when they complete.
    _loading.clear();
}
