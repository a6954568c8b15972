// Trimora's commands, as the menu runs them on the plug-in's current document.
#pragma once

#include <cstddef>
#include <string>

namespace trimora {

inline constexpr char kMarksRefused[] = "Trimora could not place every mark: the application refused a step.";
inline constexpr char kDeleteRefused[] = "Trimora could not delete every one of its items: the application refused a step.";
inline constexpr char kTrimRefused[] = "Trimora could not make the trimmed document: the application refused a step.";
inline constexpr char kBeyondReach[] = "Trimora did not place the marks: they would reach beyond 32,767 pt, the most "
                                       "the application holds. Make the marks or their spacing shorter, or the "
                                       "marked area smaller.";
inline constexpr char kBoxTooLarge[] = "Trimora cannot mark this box: it is wider or taller than 32,767 pt, the most "
                                       "the application measures.";
inline constexpr char kTrimBeyondReach[] = "Trimora did not make the trimmed document: the marks kept with page 1 "
                                           "reach beyond 32,767 pt, the most the application holds.";

/// Where the settings kept in no layout Trimora knows were found, and what is used in their place.
enum class UnreadBlock { Page, Box, TrimmedPage };
/// The message for settings kept in no layout Trimora knows, `size` bytes long.
std::string unknownBlockMessage(UnreadBlock where, size_t size);

/// "Trimora Settings...": the dialog, then the marks on OK.
void RunSettingsCommand();
/// "Create Trimmed Document" (or "Create Document from Selection").
void CreateTrimmedDocument();
/// "Delete Trimora Items".
void DeleteMarkItems();

} // namespace trimora
