#include "message_log.h"

#include <gtest/gtest.h>
