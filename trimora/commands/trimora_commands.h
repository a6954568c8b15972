// Trimora's commands, as the menu runs them on the plug-in's current document.
#pragma once

namespace trimora {

inline constexpr char kMarksRefused[] = "Trimora could not place every mark: the application refused a step.";
inline constexpr char kDeleteRefused[] = "Trimora could not delete every one of its items: the application refused a step.";
inline constexpr char kTrimRefused[] = "Trimora could not make the trimmed document: the application refused a step.";

/// "Trimora Settings...": the dialog, then the marks on OK.
void RunSettingsCommand();
/// "Create Trimmed Document" (or "Create Document from Selection").
void CreateTrimmedDocument();
/// "Delete Trimora Items".
void DeleteMarkItems();

} // namespace trimora
