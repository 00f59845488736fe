/*
 * Drops references, either at once or when the pool drains.
 */
#include "engine/core/Ref.h"

namespace engine {

void Ref::release() {
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

void AutoreleasePool::drain() {
    std::vector<Ref*> batch;
    // Releasing can run destructors that autorelease more objects; those go into the emptied list,
    // not the one being walked.
    batch.swap(objects_);
    for (Ref* object : batch) object->release();
}

}  // namespace engine
