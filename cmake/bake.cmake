# Where baked resources land; the game and its tests look here (or beside the binary).
set(VELMORA_RES_DIR ${CMAKE_BINARY_DIR}/res)
