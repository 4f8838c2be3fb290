/*
 * Prepares the block pool by spawning one view and returning it at once.
 */
#include "puzzle/Block/PoolManager.h"

void PoolManager::Awake() {
    if (!leanGameObjectPool) return;
    if (BlockView* first = PoolService::Spawn<BlockView>(leanGameObjectPool, GetTransform(), preload))
        PoolService::Despawn(leanGameObjectPool, first);
}
