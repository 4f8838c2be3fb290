/*
 * Runs the enter or exit actions when a collider whose object is tagged "Player" crosses the
 * trigger, and ignores a null collider.
 */
#include "gameplay/World/TriggerCam.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

void TriggerCam::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other && other->GetGameObject()->GetTag() == "Player") onEnter.Invoke();
}

void TriggerCam::OnTriggerExit2D(engine::Collider2D* other) {
    if (other && other->GetGameObject()->GetTag() == "Player") onExit.Invoke();
}
