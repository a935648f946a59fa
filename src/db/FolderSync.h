#pragma once
// The folder sync lives with the common helpers, below every layer that renames files.
#include "common/FolderSync.h"
