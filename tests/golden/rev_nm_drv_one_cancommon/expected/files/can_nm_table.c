/*
 *  can_nm_table.c
 *  NIRA Version 2.11
 */
#include "can_cmn.h"
#include "can_nm_csw.h"
#include "can_nm_def.h"
#include "can_nm_ext.h"

/* 拡張コンフィグ用INC,DEC値,NodeID値 */
const NodeCfgStsType CAN_NM_NODE_CFG_TBL[CAN_NM_MON_NODE_MAX] = {
	 /*   INC,  DEC, NodeID */
		{   1,    2,    5},
		{  10,   20,    2},
};


