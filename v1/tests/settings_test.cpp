#include "core/settings.h"

#include <gtest/gtest.h>

TEST(Settings, DefaultsComeFromTheFieldTable) {
    const Settings s;
    EXPECT_EQ(s.m_skipNbLettersMin, 4);
    EXPECT_EQ(s.m_distantNb, 6);
    EXPECT_EQ(s.m_distantDistance, 1500);
    EXPECT_EQ(s.m_closeDistance, 100);
    EXPECT_EQ(s.m_sameActive, 1);
    EXPECT_EQ(s.m_sameNbLetters, 4);
    EXPECT_EQ(s.m_samePercent, 50);
}
