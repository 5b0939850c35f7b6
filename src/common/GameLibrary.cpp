// Anchors the game library while its subsystem folders are still empty.
namespace game {
int gameLibraryAnchor = 0;
}
