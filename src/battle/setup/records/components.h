/*
 * Declares the call that registers the battle records' component types.
 */
#pragma once

namespace Ostrevan::Ingame::Setting {

void RegisterRecordComponents();

}  // namespace Ostrevan::Ingame::Setting
