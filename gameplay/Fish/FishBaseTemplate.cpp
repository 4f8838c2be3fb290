/*
 * Builds the scene object shared by the fish and registers it under the template names in their
 * records. BuildFish assembles a root with FishBase and three children, then hands their parts to
 * the component's design-time references. RegisterTemplates takes either a list of records or the
 * fish service, from which it first gathers the records of the five tiers, and fills in only the
 * names that have no template yet.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include "data/Services/IDataFish.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/Fish/FishBase.h"

namespace {

// Over the water, under the line and its bobber.
constexpr int kFishOrder = 5;
// One above the fish, so that the bubbles are drawn over it.
constexpr int kBubbleOrder = 6;
// The fish pictures are 2 units wide and face left, the mouth near their left end.
constexpr engine::Vector3 kHeadPoint{-0.78f, 0.05f, 0};

void BuildFish(engine::GameObject& root) {
    auto* fish = root.AddComponent<FishBase>();

    engine::GameObject* visual = engine::GameObject::Create("Visual", root.GetTransform());
    auto* icon = visual->AddComponent<engine::SpriteRenderer>();
    icon->sortingOrder = kFishOrder;

    engine::GameObject* head = engine::GameObject::Create("PosHeadFish", root.GetTransform());
    // A child of the root, so it follows the fish's scale, wobble and mirroring: at indexSize 2
    // the mouth lies 1.56 units to the left of the root, or to the right once mirrored.
    head->GetTransform()->SetLocalPosition(kHeadPoint);

    // Bubbles rising from the fighting fish; switched off once it is caught.
    engine::GameObject* bubblesObject = engine::GameObject::Create("Bubbles", root.GetTransform());
    bubblesObject->GetTransform()->SetLocalPosition(kHeadPoint);
    auto* bubbles = bubblesObject->AddComponent<engine::ParticleSystem>();
    bubbles->looping = true;
    bubbles->duration = 1;
    bubbles->rateOverTime = 6;
    bubbles->startLifetime = {0.5f, 0.9f};
    bubbles->startSpeed = {0.6f, 1.2f};
    bubbles->startSize = {0.08f, 0.16f};
    bubbles->spreadAngle = 25;
    bubbles->shapeRadius = 0.15f;
    bubbles->sizeOverLifetime = {1, 0.5f};
    bubbles->colorOverLifetime = {{0, engine::Color{1, 1, 1, 0.8f}}, {1, engine::Color{1, 1, 1, 0}}};
    bubbles->sortingOrder = kBubbleOrder;

    fish->iconRenderer = icon;
    fish->posHeadFish = head->GetTransform();
    fish->particleSystemEffect = bubbles;
}

}  // namespace

engine::TemplatePtr FishBase::CreateTemplate() {
    return std::make_shared<engine::Template>("Fish", &BuildFish);
}

// Null records and records without a template name are skipped and do not count.
int FishBase::RegisterTemplates(const std::vector<const DataFishConfig*>& fish) {
    int registered = 0;
    engine::TemplatePtr shared;
    for (const DataFishConfig* record : fish) {
        if (!record) continue;
        if (record->TemplateFish.empty()) {
            engine::Log::Error("FishBase: fish " + std::to_string(record->idFish) + " names no template");
            continue;
        }
        // Keeps a template registered earlier, and also covers repeats in the list: two records
        // with the same name register once and add 1 to the result.
        if (engine::Templates::Contains(record->TemplateFish)) continue;
        // Made on first need, then shared by the remaining names.
        if (!shared) shared = CreateTemplate();
        engine::Templates::Register(record->TemplateFish, shared);
        ++registered;
    }
    return registered;
}

int FishBase::RegisterTemplates(IDataFish& dataFish) {
    std::vector<const DataFishConfig*> records;
    for (TypeFish tier : {TypeFish::Ten, TypeFish::OneHundred, TypeFish::OneThousand, TypeFish::TenThousand,
                          TypeFish::OneHundredThousand}) {
        // Inside the loop, so a missing tier does not stop the tiers after it.
        try {
            for (const DataFishConfig* record : dataFish.GetFishConfigList(tier)) records.push_back(record);
        } catch (const std::out_of_range&) {
            // A tier without fish has no templates to register.
        }
    }
    return RegisterTemplates(records);
}
