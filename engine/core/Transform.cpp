/*
 * Keeps the object tree consistent and converts between local and world values. An object is
 * listed in its parent's children_ or, without a parent, among its scene's roots, and re-parenting
 * and sibling moves edit whichever list applies. World reads recurse up the parent chain, while
 * world writes convert the value into the parent's space and store only a local one. SetParent
 * needs both: it reads world values under the old parent, relinks, then writes them back under the
 * new one.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Positive degrees turn +x towards +y: (1, 0) by 90 gives about (0, 1). z passes through.
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[index];
}

// Leaves the transform in neither list, so the caller must attach it again or release the object.
void Transform::DetachFromParent() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else if (Scene* scene = GetGameObject()->GetScene()) {
        scene->RemoveRoot(GetGameObject());
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make the recursive world reads and the loop in Root endless.
    if (parent && (parent == this || parent->IsChildOf(this))) return;  // no cycles
    // Read before detaching, because these values depend on the old parent chain.
    Vector3 worldPos = Position();
    float worldRot = EulerZ();
    Vector3 worldScale = LossyScale();
    bool wasActive = GetGameObject()->ActiveInHierarchy();

    DetachFromParent();
    GameObject* object = GetGameObject();
    if (parent) {
        Scene* target = parent->GetGameObject()->GetScene();
        if (target != object->GetScene()) object->GetScene()->MoveSubtreeTo(object, target, false);
        parent_ = parent;
        parent->children_.push_back(this);
    } else {
        object->GetScene()->AddRoot(object);
    }

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerZ(worldRot);
        Vector3 ps = parent_ ? parent_->LossyScale() : Vector3::One();
        // Undoes the per-axis product in LossyScale: world 6 under parent scale 2 stores 3. Where
        // the parent's axis is 0, the world value is kept to avoid dividing by zero.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
    OnParentChanged();
    bool nowActive = object->ActiveInHierarchy();
    if (wasActive != nowActive) object->PropagateActivation(nowActive);
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    const auto& roots = GetGameObject()->GetScene()->Roots();
    auto it = std::find(roots.begin(), roots.end(), GetGameObject());
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        auto& list = parent_->children_;
        // Removal comes first, so index counts among the remaining siblings: in A, B, C, moving A
        // to 1 gives B, A, C.
        std::erase(list, this);
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, this);
    } else if (Scene* scene = GetGameObject()->GetScene()) {
        scene->SetRootIndex(GetGameObject(), index);
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Each path part matches direct children only. When siblings share a name, a failed search below
// one goes on to the next.
Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->GetGameObject()->GetName() == head) {
            if (slash == std::string_view::npos) return child;
            if (Transform* found = child->Find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Scales, rotates, moves, then repeats in the parent. With scale 2, rotation 90 and position (5,
// 0), local (1, 0) becomes (2, 0), (0, 2), then (5, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    p = Rotate(p, localEulerZ_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Reverses TransformPoint, outermost parent first. An axis with scale 0 has no inverse and yields
// 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition_, -localEulerZ_);
    return {localScale_.x != 0 ? p.x / localScale_.x : 0, localScale_.y != 0 ? p.y / localScale_.y : 0,
            localScale_.z != 0 ? p.z / localScale_.z : 0};
}

Vector3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

// Angles add up without wrapping: 350 under a parent at 20 reads 370.
float Transform::EulerZ() const {
    return parent_ ? parent_->EulerZ() + localEulerZ_ : localEulerZ_;
}

void Transform::SetEulerZ(float degrees) {
    localEulerZ_ = parent_ ? degrees - parent_->EulerZ() : degrees;
}

Vector3 Transform::LossyScale() const {
    if (!parent_) return localScale_;
    Vector3 ps = parent_->LossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

namespace detail {
int ChildCount(const Transform* t) {
    return t ? t->ChildCount() : 0;
}
GameObject* ChildObject(const Transform* t, int index) {
    return t->GetChild(index)->GetGameObject();
}
GameObject* ParentObject(const GameObject* o) {
    Transform* p = o->GetTransform()->GetParent();
    return p ? p->GetGameObject() : nullptr;
}
}  // namespace detail

}  // namespace engine
