# Client units of the media area.
target_sources(client_lib PRIVATE frames/Frame_ImageProcess.h frames/Frame_ImageProcess.cpp)
target_sources(client_lib PRIVATE DataModule_Media.cpp)
target_sources(client_lib PRIVATE DataModule_Face.cpp DataModule_Media_Upload.cpp DataModule_Media_Documents.cpp DataModule_IdCard.cpp frames/IDCard_Frame.h)
target_sources(client_lib PRIVATE frames/Frame_ImageProcess_Compare.cpp frames/CameraSource.h frames/CameraSource.cpp)
