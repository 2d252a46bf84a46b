# Tests of the media area.
quorvane_client_test(test_image_frame client/frames/test_image_frame.cpp)
quorvane_client_test(test_media_services client/datamodule/test_media_services.cpp)
