/*
 * Callers need just the first function; the others are the steps it runs, declared here so each
 * area can define its own.
 */
#pragma once

namespace Ostrevan::Ingame::UseMap {

// The map editor.
void RegisterMapEditorComponents();

void RegisterEditorHandlerComponents();
void RegisterEditorUnitComponents();
void RegisterEditorBoardComponents();
void RegisterEditorIoComponents();
void RegisterEditorUiComponents();
void RegisterEditorPanelComponents();
void RegisterEditorViewComponents();
void RegisterMapTutorialComponents();

}  // namespace Ostrevan::Ingame::UseMap
