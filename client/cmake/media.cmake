# Client units of the media area.
target_sources(client_lib PRIVATE frames/Frame_ImageProcess.h frames/Frame_ImageProcess.cpp)
target_sources(client_lib PRIVATE datamodule/DataModule_Media.cpp)
target_sources(client_lib PRIVATE datamodule/DataModule_Face.cpp datamodule/DataModule_Media_Upload.cpp datamodule/DataModule_Media_Documents.cpp datamodule/DataModule_Documents.cpp datamodule/DataModule_IdCard.cpp frames/IDCard_Frame.h)
target_sources(client_lib PRIVATE frames/Frame_ImageProcess_Compare.cpp frames/CameraSource.h frames/CameraSource.cpp)
