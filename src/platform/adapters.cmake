# The adapters to the player's files and the desktop: store, settings, photos, browser,
# folders. Paths are relative to src/platform.
set(KAVELA_ADAPTER_SOURCES
  store/LocalStore.cpp
  store/RecordJson.cpp
  store/AtomicFile.cpp
  store/FileStore.cpp
  store/MemoryStore.cpp
  settings/Settings.cpp
  photos/PngFile.cpp
  photos/PhotoWriter.cpp
  photos/FilePhotoLibrary.cpp
  photos/RecordingPhotoLibrary.cpp
  browser/WebAddress.cpp
  browser/SystemBrowser.cpp
  xdg/MakeFolders.cpp
  xdg/XdgFolders.cpp
)
