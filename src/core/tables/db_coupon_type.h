#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbCouponType, Ints(), Floats(), Bools(), Strs(reward), IntArrs(), Locals());

// One kind of coupon.
class DbCouponType_Record : public DbRecord<DbCouponType_Columns> {};

// The rewards of coupons, by coupon type. It is loaded when the first coupon is accepted.
class DbCouponType : public DbTable<DbCouponType, DbCouponType_Record> {};

}  // namespace Ostrevan
