#pragma once

#include "core/go_pool.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Setting {

// A record that names a template. Each battle side binds its own pool of that template into the record, so that
// nothing is looked up while the battle runs.
class IHasPrefab {
public:
    virtual Node* GetPrefab() const = 0;
    virtual void SetObjPool(GoPool* pool) = 0;

protected:
    ~IHasPrefab() = default;
};

// A record that names two templates.
class IHasPrefab2 {
public:
    virtual Node* GetPrefab1() const = 0;
    virtual Node* GetPrefab2() const = 0;
    virtual void SetObjPool1(GoPool* pool) = 0;
    virtual void SetObjPool2(GoPool* pool) = 0;

protected:
    ~IHasPrefab2() = default;
};

// A record that names a ground-warning template.
class IHasAlertPrefab {
public:
    virtual Node* GetAlertPrefab() const = 0;
    virtual void SetAlertPool(GoPool* pool) = 0;

protected:
    ~IHasAlertPrefab() = default;
};

}  // namespace Ostrevan::Ingame::Setting
