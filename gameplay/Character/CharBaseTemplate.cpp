#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "gameplay/Character/CharBase.h"
#include "gameplay/Character/CharFishing.h"
#include "gameplay/Character/CharSplash.h"
#include "gameplay/Character/CharVeiw.h"
#include "gameplay/Character/CharacterAnimation.h"
#include "gameplay/Character/CharacterSkin.h"
#include "gameplay/Character/NPCChar.h"
#include "gameplay/Character/PlayerChar.h"
#include "gameplay/Character/RodTipFollower.h"
#include "gameplay/Rope/Rope.h"
#include "gameplay/Skills/SkillEffects.h"
#include "gameplay/World/NPCController.h"
#include "gameplay/World/PlayerController.h"

namespace {

// In world units; the skeleton draws at 100 pixels a unit, scaled by kModelScale. The model faces right.
constexpr float kModelScale = 0.8f;
constexpr float kCompanionScale = 0.9f;  // on the companion's root and its model: 0.81 in all
constexpr engine::Vector3 kRodTip{1.56f, 3.55f,
                                  0};  // the rod tip of the setup pose, until the skeleton poses
constexpr engine::Vector3 kFishingWater{5.0f, -0.6f, 0};  // where the line lands, unscaled
constexpr engine::Vector3 kGetFishDone{-1.8f, 0.2f, 0};   // where a caught fish lands, unscaled
constexpr engine::Vector3 kBiteEffect{5.0f, -0.2f, 0};    // the big-fish splash, over the water
constexpr float kFeetRadius = 0.35f;
constexpr engine::Vector2 kFeetOffset{0, 0.3f};
constexpr int kCharacterOrder = 40;  // over the line and the dialog object
// The companion draws behind the player; the player's ring lies between them, its arrow over everything.
constexpr int kCompanionOrder = 36;
constexpr int kCompanionShadowOrder = 35;
constexpr int kPlayerRingOrder = 38;
constexpr int kPlayerArrowOrder = 41;
constexpr engine::Vector3 kPlayerArrow{0, 3.0f, 0};  // over the head

engine::GameObject* Child(const char* name, engine::GameObject& parent, engine::Vector3 position = {}) {
    engine::GameObject* object = engine::GameObject::Create(name, parent.GetTransform());
    object->GetTransform()->SetLocalPosition(position);
    return object;
}

// The three character components with the skeleton, the line and the fishing points, on `root`.
CharBase* BuildCharacter(engine::GameObject& root, CharBase* character, float modelScale) {
    engine::GameObject* model = Child("Model", root);
    model->GetTransform()->SetLocalScale({modelScale, modelScale, 1});
    engine::GameObject* rotate = Child("CharRotate", *model);
    engine::GameObject* skeletonObject = Child("Skeleton", *rotate);
    auto* skeleton = skeletonObject->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset =
        engine::Assets::LoadAssetNow<engine::SkeletonData>(CharacterSkin::kSkeletonAddress);
    skeleton->sortingOrder = kCharacterOrder;
    auto* animation = skeletonObject->AddComponent<CharacterAnimation>();
    animation->skeletonAnimation = skeleton;

    engine::GameObject* tip = Child("PosHeadRod", *rotate, kRodTip);
    tip->AddComponent<RodTipFollower>()->skeleton = skeleton;
    engine::GameObject* water = Child("FishingWaterPos", *model, kFishingWater);
    engine::GameObject* landing = Child("GetFishDonePos", *model, kGetFishDone);
    engine::GameObject* effect = Child("ObjEffect", *model, kBiteEffect);
    const engine::Ref<engine::ParticleSystem> biteSplash = AddCharSplash(*effect, 28, 4.5f, false);
    effect->SetActive(false);

    // The line draws in world space, so it hangs off the root rather than the mirrored model.
    Rope* rope = Rope::CreateTemplate()->Instantiate<Rope>(root.GetTransform());

    auto* view = root.AddComponent<CharVeiw>();
    view->characterAnimation = animation;
    auto* fishing = root.AddComponent<CharFishing>();
    fishing->charVeiw = view;
    fishing->charRotate = rotate->GetTransform();
    fishing->rope = rope;
    fishing->posHeadRod = tip->GetTransform();
    fishing->fishingWaterPos = water->GetTransform();
    fishing->getFishDonePos = landing->GetTransform();
    fishing->objEffect = effect;
    fishing->particleSystemEffect = biteSplash;
    AddSkillEffects(*model, *fishing);
    character->charVeiw = view;
    character->charFishing = fishing;
    return character;
}

void AddMarkSprite(engine::GameObject& parent, const char* name, const char* sprite, engine::Vector3 position,
                   int order) {
    auto* renderer = Child(name, parent, position)->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprites::Get(sprite);
    renderer->sortingOrder = order;
}

}  // namespace

engine::TemplatePtr CharBase::CreatePlayerTemplate() {
    return std::make_shared<engine::Template>("PlayerChar", [](engine::GameObject& root) {
        root.SetTag("Player");
        auto* body = root.AddComponent<engine::Rigidbody2D>();
        body->freezeRotation = true;
        auto* feet = root.AddComponent<engine::CircleCollider2D>();
        feet->radius = kFeetRadius;
        feet->offset = kFeetOffset;
        auto* controller = root.AddComponent<PlayerController>();
        CharBase* character = BuildCharacter(root, root.AddComponent<PlayerChar>(), kModelScale);
        character->playerController = controller;
        controller->charBase = character;
        engine::GameObject* model = root.GetTransform()->Find("Model")->GetGameObject();
        controller->model = model;
        controller->modelTrs = model->GetTransform();
        engine::GameObject* dead = Child("DeadVFX", root, {0, 0.6f, 0});
        AddCharSplash(*dead, 24, 3.5f, true);
        dead->SetActive(false);
        controller->deadVFX = dead;
        // The player is known at a glance on every map: a gold ring at the feet and an arrow overhead.
        engine::GameObject* marker = Child("PlayerMarker", root);
        AddMarkSprite(*marker, "Ring", "world/player_ring", {}, kPlayerRingOrder);
        AddMarkSprite(*marker, "Arrow", "world/player_arrow", kPlayerArrow, kPlayerArrowOrder);
    });
}

engine::TemplatePtr CharBase::CreateCompanionTemplate() {
    return std::make_shared<engine::Template>("NPCChar", [](engine::GameObject& root) {
        // The follower mirrors the whole companion by the model's scale, so the root and the model share
        // the scale: about the avatar's size in all.
        root.GetTransform()->SetLocalScale({kCompanionScale, kCompanionScale, 1});
        root.AddComponent<engine::Rigidbody2D>();
        auto* follower = root.AddComponent<NPCController>();
        CharBase* character = BuildCharacter(root, root.AddComponent<NPCChar>(), kCompanionScale);
        follower->charBase = character;
        follower->modelTrs = root.GetTransform()->Find("Model");
        if (auto* skeleton = root.GetComponentInChildren<engine::SkeletonAnimation>())
            skeleton->sortingOrder = kCompanionOrder;
        AddMarkSprite(root, "Shadow", "world/companion_shadow", {}, kCompanionShadowOrder);
    });
}
