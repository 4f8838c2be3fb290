/*
 * Builds the two-light view: a fixed-size root, two images placed from its left edge, and the
 * component that refers to them, both lights starting red.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "monetisation/NativeAds/TirvaneNativeAdsStatus.h"

engine::TemplatePtr TirvaneNativeAdsStatus::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "TirvaneNativeAdsStatus",
        [](GameObject& root) {
            RectTransform::Of(&root)->SetSizeDelta({96, 40});
            auto light = [&root](const char* name, float x) {
                Image* image =
                    UiBuilder::CreateImage(name, root.GetTransform(), "ui/native_status_light", {36, 36});
                image->raycastTarget = false;
                UiBuilder::Place(RectTransform::Of(image->GetGameObject()), {0, 0.5f}, {0, 0.5f}, {x, 0});
                return image;
            };
            auto* status = root.AddComponent<TirvaneNativeAdsStatus>();
            // Placed from the left edge, the 36-wide lights span 4 to 40 and 56 to 92, which
            // leaves 4 free at either end of the 96.
            status->impressionNotice = light("ImpressionNotice", 4);
            status->ClickNotice = light("ClickNotice", 56);
            // Only now, with both references set: SetLight would skip a null one.
            status->SetImpressionNotice(false);
            status->SetClickNotice(false);
        },
        Template::Root::Rect);
}
