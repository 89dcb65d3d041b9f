/*
 * can_nm_def.h
 * NIRA Version 2.11
 */
#ifndef CAN_NM_DEF_H
#define CAN_NM_DEF_H

 /***** Object CANNM *****/

#define CAN_NM_TERR_LIMIT 	 ((UINT16)(1000)) 		 /* Terr最大値 */
#define CAN_NM_TWBS_LIMIT 	 ((UINT16)(1500)) 		 /* Twbs最大値 */
#define CAN_NM_USE_SLEEP 	 (CAN_TRUE) 		 /* NM Sleep使用/未使用 */
#define CAN_NM_MONITOR 		 (CAN_NM_OMT) 		 /* ノード監視選択 */
#define CAN_NM_MY_NODE_ID 	 (0) 				 /* 自ノードIDインデックス */
#define CAN_NM_NET_THRESHOLD (10) 				 /* 拡張ネットワークステータス用カウンタ閾値 */
#define CAN_NM_CFG_THRESHOLD (10) 				 /* 拡張コンフィグ用カウンタ閾値 */
#define CAN_NM_NETDELTA_INC  (1) 				 /* 拡張ネットワークステータス用カウンタ⊿INC */
#define CAN_NM_NETDELTA_DEC  (1) 				 /* 拡張ネットワークステータス用カウンタ⊿DEC */

#define CAN_NM_MAIN_CYCLE 	 (10) 				 /* NMのメイン周期 */

#define CAN_NM_MON_NODE_MAX  (2) 				 /* 監視ノード最大数 */

#endif	/* ! CAN_NM_DEF_H */

