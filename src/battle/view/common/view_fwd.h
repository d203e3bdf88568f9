/*
 * Declares the types that the view's headers name by pointer, reference or handle, which spares
 * them the full definitions. A name must stand in the namespace that defines it, or it becomes
 * another type.
 */
#pragma once

namespace Ostrevan::inline Engine {
// The namespace is inline, so view code finds these names directly in Ostrevan.
class Animator;
class Atlas;
class AudioClip;
class AudioSource;
class Camera;
class ColorCorrection;
class Node;
class SkinnedMeshRenderer;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::inline Tool {
class GoPool;
class GoPoolSet;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan::Ingame::Setting {
struct AnimEventParam;
class DefenseCursor;
class DefenseSetting;
struct FxParam;
class MapBlockSetting;
class MapSetting;
struct PassiveSkillParamSet;
struct SoundParam;
class UnitViewData;
class UseMapSettingData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::View {
class Anchor3dTo2d;
class CamMngr;
class FxCtrl;
class FxDupHandler;
class IBattleUi;
class IClock;
class IClockWave;
class IDefenseInputMngr;
class IngameSoundCtrl;
class IngameSoundMngr;
class MineTileView;
class PartsOnOffCtrl;
class SoundDupHandler;
class UnitAnimCtrl;
class UnitMeshCombiner;
class UnitParts;
class UnitView;
class ViewObj;
}  // namespace Ostrevan::Ingame::View
