// The address a host name is reached at: IPv4 when the name has one.
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QList>
#include <QString>

#include <string>
#include <vector>

#include "net/PreferredAddress.h"
#include "tests/support/RowName.h"

namespace zrk::testing {
namespace {

// Feeds lists of addresses, in lookup order, to PreferredAddress and compares the one it picks
// with the expected text. Each row is parsed into a QHostAddress list, so no name is looked up and
// the result does not depend on the machine's network.
struct AddressCase {
    const char* name;
    std::vector<std::string> addresses;
    std::string preferred;
};

const AddressCase kAddressCases[] = {
    {"an IPv4 address after an IPv6 one is taken", {"::1", "127.0.0.1"}, "127.0.0.1"},
    {"the first of several IPv4 addresses is taken",
     {"fe80::1", "10.0.0.7", "192.168.1.2", "2001:db8::5"},
     "10.0.0.7"},
    {"the first address is taken when there is no IPv4 one", {"2001:db8::5", "::1"}, "2001:db8::5"},
    {"an IPv4 address alone is taken", {"192.0.2.1"}, "192.0.2.1"},
};
using testing::PrintTo;

class PreferredAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(PreferredAddressTest, IsTheFirstIPv4AddressOrElseTheFirstAddress) {
    QList<QHostAddress> addresses;
    for (const std::string& text : GetParam().addresses) {
        addresses.append(QHostAddress(QString::fromStdString(text)));
    }

    EXPECT_EQ(PreferredAddress(addresses).toString().toStdString(), GetParam().preferred);
}

INSTANTIATE_TEST_SUITE_P(Lookups, PreferredAddressTest, ::testing::ValuesIn(kAddressCases),
                         RowNameOfParam());

}  // namespace
}  // namespace zrk::testing
